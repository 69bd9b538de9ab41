/*
 * Checks which changes to a world alter its state hash and which leave it alone. The tests build a
 * small world, hash it, change something and hash again; two of them also read the canonical text,
 * where the form of a single number can be seen. Float noise has to vanish, while a real change to
 * an object, a preference or an added part has to show.
 */
#include "engine/replay/StateHash.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"

namespace {

TEST(StateHash, TheSameStateGivesTheSameHashWhateverTheLastBitsOfItsFloats) {
    engine::World world;
    engine::SceneObject* box = world.CreateObject("box");
    box->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    const std::string before = engine::StateHash::Of(world);
    EXPECT_EQ(before.size(), 16u);
    EXPECT_EQ(engine::StateHash::Of(world), before);
    // With numbers kept to four decimals, 1.999998 has to round to 2; cutting off the digits would
    // give 1.9999 and a different hash.
    box->transform().SetLocalPosition({1.0f + 2e-6f, 2.0f - 2e-6f, 3.0f});
    EXPECT_EQ(engine::StateHash::Of(world), before);
    box->transform().SetLocalPosition({-1e-6f, 0.0f, 0.0f});
    EXPECT_EQ(engine::StateHash::Canonical(world).find("-0 "), std::string::npos) << "no negative zero";
}

TEST(StateHash, TellsApartWhatAReplayMustRepeat) {
    engine::World world;
    engine::SceneObject* box = world.CreateObject("box");
    std::vector<std::string> hashes{engine::StateHash::Of(world)};
    box->transform().SetLocalPosition({0.001f, 0.0f, 0.0f});
    hashes.push_back(engine::StateHash::Of(world));
    box->SetActive(false);
    hashes.push_back(engine::StateHash::Of(world));
    box->transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    hashes.push_back(engine::StateHash::Of(world));
    world.Prefs().SetInt("LevelCompleted", 1);
    hashes.push_back(engine::StateHash::Of(world));
    world.Prefs().SetFloat("LevelCompleted", 1.0f);  // the same number, stored as another type
    hashes.push_back(engine::StateHash::Of(world));
    world.CreateObject("other");
    hashes.push_back(engine::StateHash::Of(world));
    // Changes pile up in one world, so each hash is compared with the one just before it, and a
    // failure names the step that went unnoticed.
    for (size_t i = 1; i < hashes.size(); ++i) EXPECT_NE(hashes[i], hashes[i - 1]) << "change " << i;
}

TEST(StateHash, GameCodeAddsWhatObjectsDoNotShow) {
    // Static, so the lambda can read it without a capture and it outlives the test body.
    static double countdown = 30.0;
    engine::StateHash::AddPart("countdown", [] { return std::vector<double>{countdown}; });
    engine::World world;
    const std::string before = engine::StateHash::Of(world);
    // The part's value is written in ten-thousandths: 30.0 becomes 300000, and 29.5 would become
    // 295000.
    EXPECT_NE(engine::StateHash::Canonical(world).find("part countdown 300000\n"), std::string::npos)
        << engine::StateHash::Canonical(world);
    countdown = 29.5;
    EXPECT_NE(engine::StateHash::Of(world), before);
}

}  // namespace
