// A scene that cannot be loaded never leaves the game stuck: the loading overlay goes, the reason
// is on screen and the game is back at the main menu, or at the splash when the menu is broken.
#include <gtest/gtest.h>

#include <functional>

#include "LevelFixture.h"
#include "support/TestContent.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/frontend/ErrorNotice.h"
#include "game/frontend/LoadingScreen.h"
#include "game/frontend/MainMenu.h"

using engine::PlayerPrefs;
using game::ErrorNotice;

namespace {

// Splash, menu, and two level scenes of which the second asks for a sound that isn't there.
constexpr const char* kBrokenLevel = "game/broken/content";
// Here the menu scene itself, index 1, fails to load.
constexpr const char* kBrokenMenu = "game/broken_menu/content";

// Three ways of asking for a scene that fails must all end alike: one failed load, no overlay, the
// menu active and the reason shown for a limited time. Each row gets a new world, so the failure
// count starts afresh.
TEST(SceneFailure, ALevelThatCannotBeLoadedTakesTheOverlayDownAndGoesBackToTheMenu) {
    struct Row {
        const char* what;
        std::function<void(engine::World&)> request;
        std::string reason;  // how the failure starts; empty: with the broken level's file
    };
    const Row rows[] = {
        {"the menu's Play",
         [](engine::World& world) {
             ASSERT_TRUE(world.Scenes().LoadNow(1));
             world.FindObjectOfType<game::MainMenu>()->Play();
         },
         ""},
        {"a level's Next",
         [](engine::World& world) {
             // Level holds plain pointers to objects the world owns, so the scene stays in place
             // when this local goes out of scope.
             frontend_test::Level level(world, game::LevelType::GenericLevel);
             level.canvas->NextLevel();
         },
         ""},
        {"an overlay asked for a scene the list lacks",
         [](engine::World& world) {
             ASSERT_TRUE(world.Scenes().LoadNow(1));
             // Skips the menu and the stored level: the list has indices 0 to 3, so 9 cannot
             // exist.
             game::LoadingScreen::Create()->SendMessage("LoadLevel", 9);
         },
         "LoadScene: no scene at index 9 (the build has 4)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engine::World world(test::ContentOptions(kBrokenLevel));
        // Level 2 is scene index 3, after the splash at 0, the menu at 1 and level 1 at 2. That is
        // why ScenePath(3) is expected below.
        PlayerPrefs::SetInt("LevelSelected", 2);
        row.request(world);
        ASSERT_NE(world.FindObjectOfType<game::LoadingScreen>(), nullptr);
        ASSERT_TRUE(world.RunUntil([&] { return world.Scenes().failedLoads() > 0; }, 3.0f));
        // The wait ends as soon as the failure is counted; these frames leave time for the way
        // back to the menu.
        world.RunFrames(2);

        const std::string& reason = world.Scenes().lastFailure();
        const std::string start = row.reason.empty() ? world.Scenes().ScenePath(3) + ": " : row.reason;
        // Searching backwards from position 0 can match just at the start, so this is a "starts
        // with" test.
        EXPECT_EQ(reason.rfind(start, 0), 0u) << reason;
        EXPECT_TRUE(engine::LogCapture::Contains("error: " + reason));
        EXPECT_EQ(world.FindObjectOfType<game::LoadingScreen>(), nullptr) << "the overlay is down";
        EXPECT_EQ(engine::ActiveSceneIndex(), 1);
        EXPECT_NE(world.Find("Menu"), nullptr);
        const ErrorNotice* notice = world.FindObjectOfType<ErrorNotice>();
        ASSERT_NE(notice, nullptr) << "the reason is on screen";
        EXPECT_EQ(notice->label->text, reason);
        // The count must still be 1 after the return; 2 would mean that loading the menu had
        // failed as well.
        EXPECT_EQ(world.Scenes().failedLoads(), 1) << "the menu loaded";

        // The notice is already up at this point, so running its full time from here takes it past
        // its end.
        world.RunSeconds(ErrorNotice::kShowSeconds);
        EXPECT_EQ(world.FindObjectOfType<ErrorNotice>(), nullptr) << "the notice goes after a while";
    }
}

TEST(SceneFailure, TheBuildErrorNamesTheSceneFileAndTheMissingSound) {
    engine::World world(test::ContentOptions(kBrokenLevel));
    PlayerPrefs::SetInt("LevelSelected", 2);
    ASSERT_TRUE(world.Scenes().LoadNow(1));
    world.FindObjectOfType<game::MainMenu>()->Play();
    ASSERT_TRUE(world.RunUntil([&] { return world.Scenes().failedLoads() > 0; }, 3.0f));
    // The log must lead to the exact field at fault: file, object, component and field name. The
    // stored failure is checked separately for the scene's path at its start.
    EXPECT_TRUE(engine::LogCapture::Contains("level2.json: object 'Level2' component 'AudioSource' field 'clip'"));
    EXPECT_EQ(world.Scenes().lastFailure().rfind(world.Scenes().ScenePath(3) + ": ", 0), 0u);
}

// Going back to the menu is no way out when the menu is what failed, so the splash has to stay
// active and carry the notice.
TEST(SceneFailure, ABrokenMenuLeavesTheSplashUpWithTheReason) {
    engine::World world(test::ContentOptions(kBrokenMenu));
    ASSERT_TRUE(world.Scenes().LoadNow(0));
    // Long enough for the splash to request the menu, and for a repeated request to show up in the
    // failure count below.
    world.RunSeconds(4.0f);
    EXPECT_EQ(engine::ActiveSceneIndex(), 0);
    EXPECT_NE(world.Find("Splash"), nullptr);
    EXPECT_EQ(world.Scenes().failedLoads(), 1) << "no second try";
    const ErrorNotice* notice = world.FindObjectOfType<ErrorNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->label->text, world.Scenes().lastFailure());
    EXPECT_EQ(notice->label->text.rfind(world.Scenes().ScenePath(1) + ": ", 0), 0u) << "names the menu's file";
}

}  // namespace
