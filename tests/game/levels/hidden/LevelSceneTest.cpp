/*
 * Loads the hidden-object level scene from its content folder and checks both outcomes of setting
 * up a variant. With too few candidates the level is refused, the reason goes to the log and to a
 * notice, and the player is back in the menu; with enough, the objects, room, banner, clock and
 * icons follow the scene's fields. The variant number has to be stored before the scene is loaded,
 * and the checks come after at least one frame has run.
 */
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
#include "game/frontend/ErrorNotice.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"
#include "game/levels/hidden/Timer.h"

using game::GameHandler;
using game::GameState;

namespace {

// The level scene file, after a splash and a menu, has two variants: six cups, and only three
// mugs for five to find.
constexpr int kLevelScene = 2;

// Sums the activeSelf() flags as 0 or 1. Only the list of children is walked, so nothing deeper in
// the hierarchy is counted.
int ActiveChildren(const engine::SceneObject& parent) {
    int n = 0;
    for (engine::Transform* child : parent.transform().children()) n += child->gameObject().activeSelf();
    return n;
}

}  // namespace

TEST(LevelScene, AVariantWithTooFewCandidatesIsRefusedAndTheGameGoesBackToTheMenu) {
    engine::World world(test::ContentOptions("game/hidden/content"));
    // A stored 1 picks the mugs; the other test stores nothing and gets the cups.
    engine::PlayerPrefs::SetInt("LevelVariant1", 1);
    ASSERT_TRUE(world.Scenes().LoadNow(kLevelScene));
    // Built once, because the log line and the notice must carry the same text.
    const std::string reason = "Level_Handler in scene 2 (" + world.Scenes().ScenePath(kLevelScene) +
                               "): variant 1 (\"Mugs\") has 3 candidates for 5 objects to find; "
                               "the level cannot be played";
    world.RunFrames(3);

    // Three frames have run, so a count of one also shows that the refusal is not repeated each
    // frame.
    EXPECT_EQ(engine::LogCapture::Count("Level_Handler in scene 2"), 1u);
    EXPECT_TRUE(engine::LogCapture::Contains("error: " + reason))
        << (engine::LogCapture::Lines().empty() ? "" : engine::LogCapture::Lines()[0]);
    EXPECT_EQ(engine::ActiveSceneIndex(), 1);
    EXPECT_NE(engine::Find("Menu"), nullptr);
    EXPECT_EQ(GameHandler::gameState, GameState::InitLevel) << "the level never started: no objective, no clock";
    auto* notice = world.FindObjectOfType<game::ErrorNotice>();
    ASSERT_NE(notice, nullptr) << "the player is told why";
    EXPECT_EQ(notice->label->text, reason);
}

TEST(LevelScene, TheSceneFilesVariantIsSetUpFromItsFields) {
    engine::World world(test::ContentOptions("game/hidden/content"));
    ASSERT_TRUE(world.Scenes().LoadNow(kLevelScene));
    world.Frame();
    auto* level = GameHandler::instance->level_Handler.get();
    ASSERT_EQ(level->objs_Hidden.size(), 5u);
    engine::SceneObject* cups = engine::Find("Cups");
    ASSERT_NE(cups, nullptr);
    // Five of the six cups stay active, one for each object to find.
    EXPECT_EQ(ActiveChildren(*cups), 5);
    EXPECT_TRUE(engine::Find("Cups room")->activeSelf());
    EXPECT_EQ(game::CanvasManager::instance->objectiveText->text, "FIND 5 ");

    level->StartGamePlay();
    EXPECT_FLOAT_EQ(level->timer->remainingTime, 90.0f);
    ASSERT_EQ(level->hiddeenObjectsIconCopy.size(), 5u);
    EXPECT_EQ(level->hiddeenObjectsIconCopy[0]->color, glm::vec4(1.0f, 1.0f, 1.0f, 0.4f));
}
