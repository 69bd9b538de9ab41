#include <gtest/gtest.h>

#include "support/TestContent.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"
#include "game/levels/hidden/Timer.h"

using game::GameHandler;
using game::GameState;

namespace {

// A level scene file with two variants: six cups, and only three mugs for five to find.
int ActiveChildren(const engine::SceneObject& parent) {
    int n = 0;
    for (engine::Transform* child : parent.transform().children()) n += child->gameObject().activeSelf();
    return n;
}

}  // namespace

TEST(LevelScene, AVariantWithTooFewCandidatesIsRejectedWithOneLineAndSetsUpNothing) {
    engine::World world(test::ContentOptions("game/hidden/content"));
    engine::PlayerPrefs::SetInt("LevelVariant1", 1);
    ASSERT_TRUE(world.Scenes().LoadNow(0));
    engine::LogCapture::Clear();
    world.RunFrames(3);

    const std::string expected = "error: Level_Handler in scene 0 (" + world.Scenes().ScenePath(0) +
                                 "): variant 1 (\"Mugs\") has 3 candidates for 5 objects to find; no objects are set up";
    EXPECT_EQ(engine::LogCapture::Count("Level_Handler in scene 0"), 1u);
    EXPECT_TRUE(engine::LogCapture::Contains(expected)) << (engine::LogCapture::Lines().empty() ? "" : engine::LogCapture::Lines()[0]);
    auto* level = GameHandler::instance->level_Handler.get();
    EXPECT_TRUE(level->objs_Hidden.empty());
    EXPECT_EQ(ActiveChildren(*engine::Find("Room")), 0) << "no variant and no room dressing shown";
    EXPECT_EQ(GameHandler::gameState, GameState::LevelObjective) << "the level goes on, with nothing to find";

    level->StartGamePlay();
    world.RunSeconds(1.0f);
    EXPECT_TRUE(level->hiddeenObjectsIconCopy.empty());
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
}

TEST(LevelScene, TheSceneFilesVariantIsSetUpFromItsFields) {
    engine::World world(test::ContentOptions("game/hidden/content"));
    ASSERT_TRUE(world.Scenes().LoadNow(0));
    world.Frame();
    auto* level = GameHandler::instance->level_Handler.get();
    ASSERT_EQ(level->objs_Hidden.size(), 5u);
    engine::SceneObject* cups = engine::Find("Cups");
    ASSERT_NE(cups, nullptr);
    EXPECT_EQ(ActiveChildren(*cups), 5);
    EXPECT_TRUE(engine::Find("Cups room")->activeSelf());
    EXPECT_EQ(game::CanvasManager::instance->objectiveText->text, "FIND 5 ");

    level->StartGamePlay();
    EXPECT_FLOAT_EQ(level->timer->remainingTime, 90.0f);
    ASSERT_EQ(level->hiddeenObjectsIconCopy.size(), 5u);
    EXPECT_EQ(level->hiddeenObjectsIconCopy[0]->color, glm::vec4(1.0f, 1.0f, 1.0f, 0.4f));
}
