// A stored level number outside the levels the build ships (kept from a build with more levels,
// or never valid) still takes the player from the menu's Play button into a level to play.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameHandler.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Timer.h"
#include "support/UiElements.h"

using engine::PlayerPrefs;
using game::GameHandler;
using game::GameState;

namespace {

using test::Child;

/// From the shipped menu, a press on Play, then play under way in whatever level it loaded.
void PlayFromTheMenu(engine::World& world) {
    ASSERT_TRUE(world.Scenes().LoadNow(1));
    world.Frame();
    engine::SceneObject* play = Child(world.Find("MainPage"), "PlayButton");
    ASSERT_NE(play, nullptr);
    const auto corners = play->GetComponent<engine::RectTransform>()->GetWorldCorners();
    world.Get<engine::InputSystem>()->scripted().Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
    ASSERT_TRUE(world.RunUntil(
        [] { return engine::ActiveSceneIndex() >= 2 && GameHandler::gameState == GameState::GameStart; }, 10.0f))
        << "still in scene " << engine::ActiveSceneIndex();
}

/// The level scenes the build ships, after the splash and the menu.
int ShippedLevels() {
    engine::World world;
    return world.Scenes().sceneCount() - 2;
}

TEST(StoredLevel, AnyStoredNumberReachesAPlayableLevelOfTheFirstThreeShipped) {
    struct Case {
        int stored, level;
    };
    // Numbers past the last level count again from 1.
    const int n = ShippedLevels();
    ASSERT_GE(n, 3);
    for (const Case c : {Case{0, 1}, Case{3, 3}, Case{n + 1, 1}, Case{500 * n + 2, 2}, Case{2, 2}}) {
        SCOPED_TRACE("stored level " + std::to_string(c.stored));
        engine::World world;
        PlayerPrefs::SetInt("LevelSelected", c.stored);
        // A player who has won a level and done the tutorial: every level's clock runs.
        PlayerPrefs::SetInt("LevelCompleted", 1);
        PlayerPrefs::SetInt("Tutorial", 1);
        ASSERT_TRUE(world.Scenes().LoadNow(1));
        world.Frame();
        // The menu counts levels completed, not the stored number, which may wrap or be wrong.
        EXPECT_EQ(Child(world.Find("MainPage"), "Level")->GetComponent<engine::Text>()->text, "LEVEL 2");

        PlayFromTheMenu(world);
        EXPECT_EQ(engine::ActiveSceneIndex(), c.level + 1);
        game::Level_Handler* level = GameHandler::instance->level_Handler;
        EXPECT_EQ(level->levelSelected, c.level);
        EXPECT_EQ(level->objs_Hidden.size(), size_t(level->objectsToBeFound));
        const float clock = level->timer->remainingTime;
        world.RunSeconds(1.0f);
        EXPECT_NEAR(level->timer->remainingTime, clock - 1.0f, 0.05f) << "the clock runs";
        EXPECT_EQ(engine::LogCapture::Count("error: "), 0u);
    }
}

TEST(StoredLevel, TheOldUserMigrationStillReadsTheStoredNumber) {
    // Past the last level twice over: the number wraps to level 2 for play (past the tutorial),
    // while the migration takes every level below it as finished.
    const int stored = 2 * ShippedLevels() + 2;
    engine::World world;
    PlayerPrefs::SetInt("LevelSelected", stored);
    PlayFromTheMenu(world);
    for (int i = 1; i < stored; ++i) EXPECT_EQ(PlayerPrefs::GetInt("LevelVariant" + std::to_string(i), 0), 1) << i;
    EXPECT_EQ(PlayerPrefs::GetInt("LevelVariant" + std::to_string(stored), 0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelVariantOldUser", 0), 1);
    game::Level_Handler* level = GameHandler::instance->level_Handler;
    EXPECT_EQ(level->levelSelected, 2);
    EXPECT_EQ(level->levelVariant, 1) << "level 2 was finished before variants: its second set";
}

}  // namespace
