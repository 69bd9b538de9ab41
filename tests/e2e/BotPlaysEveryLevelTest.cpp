// The bot plays the shipped game from the consent prompt and the splash through every level
// scene, headless, through the same input path as a player. The session is recorded into the
// build folder: after a failure, `hideout --replay` on that file shows in a window what the bot did.
#include <gtest/gtest.h>

#include "engine/replay/ReplaySystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/bot/AutoPlayer.h"

namespace {

TEST(Bot, CompletesEveryLevelSceneFromAFreshInstall) {
    engine::World world;
    ASSERT_TRUE(world.Get<engine::ReplaySystem>()->Record(HIDEOUT_BOT_RECORDING, 0));
    const int levels = world.Scenes().sceneCount() - 2;
    ASSERT_GE(levels, 2);
    testing::internal::CaptureStdout();
    game::AutoPlayer bot(world, 0);
    EXPECT_EQ(bot.Run(), 0) << "the session is in " HIDEOUT_BOT_RECORDING;
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("bot: summary: " + std::to_string(levels) + " level(s) completed, "), std::string::npos) << out;
    EXPECT_NE(out.find("bot:   slowest: level "), std::string::npos) << out;
    // Sort levels are won too, when nothing is left to sort.
    EXPECT_NE(out.find(" SortObjects complete: "), std::string::npos) << out;
    // Each win paid 10, less what the shop took, and the level number wrapped after the last scene.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelCompleted", 0), levels) << out;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerCash", 0) + bot.cashSpent(), 10 * levels);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelSelected", 1), 1);
}

TEST(Bot, AcceptsConsentGoesHomeAfterEachLevelAndBuysACharacterOnceItHasTheCash) {
    engine::World world;
    ASSERT_TRUE(world.Scenes().LoadNow(0));
    testing::internal::CaptureStdout();
    game::AutoPlayer bot(world, 3);  // 30 cash: the cheapest character's price
    EXPECT_EQ(bot.Run(), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ConsentPopUp", 0), 2) << "accepted and passed on to the ad networks";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnableCount", 0), 4) << "the menu at the start and after each level";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerUnlocked1", 0), 1) << out;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerSelected", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerCash", -1), 0);
    EXPECT_EQ(bot.cashSpent(), 30);
    EXPECT_NE(out.find("bot: bought Rosa for $30\n"), std::string::npos) << out;
    EXPECT_NE(out.find("bot:   bought: Rosa for $30\n"), std::string::npos) << out;
    EXPECT_EQ(engine::ActiveSceneIndex(), 1) << "it ends in the menu, the character chosen";
}

}  // namespace
