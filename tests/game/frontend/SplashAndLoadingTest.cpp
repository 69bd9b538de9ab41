/*
 * Checks the timing of the automatic scene changes: splash to menu, and menu to level through the
 * loading overlay. Each test loads a scene from the test content folder, runs game time and notes
 * when the active scene index changes. In that content the splash is scene 0, the menu scene 1 and
 * level n scene n + 1. Upper bounds allow a few frames of 1/60 s, because a change can only be
 * seen at the end of a frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/frontend/LoadingScreen.h"
#include "game/frontend/MainMenu.h"

namespace {

const std::string kContent = std::string(HIDEOUT_TEST_DATA) + "/game/frontend/content";

engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.contentDir = kContent;
    return options;
}

// Game time at the end of the frame that replaced the scene; -1 if it didn't within `limit`.
double TimeOfSceneChange(engine::World& world, int toIndex, float limit) {
    // Game time is not negative here, so callers can tell a timeout from a real time with a single
    // check for at least 0.
    if (!world.RunUntil([&] { return engine::ActiveSceneIndex() == toIndex; }, limit)) return -1.0;
    return engine::Time::time;
}

TEST(Splash, LoadsTheMainMenuOnceThreeSecondsOfFrameTimeHaveBeenCounted) {
    engine::World world(Options());
    ASSERT_TRUE(world.Scenes().LoadNow(0));
    const double start = engine::Time::time;
    world.RunSeconds(2.95f);
    EXPECT_EQ(engine::ActiveSceneIndex(), 0);
    const double changed = TimeOfSceneChange(world, 1, 1.0f);
    ASSERT_GE(changed, 0.0);
    // The small tolerance absorbs rounding from adding up many frame times. The bound below allows
    // two frames, so the change must come between 3 s and about 3.033 s.
    EXPECT_GE(changed - start, 3.0 - 1e-4);
    EXPECT_LE(changed - start, 3.0 + 2.0 / 60.0);
    EXPECT_NE(world.Find("Menu"), nullptr);
}

TEST(Splash, AFrameArrivingAfterTheTimeRanOutLoadsAtOnce) {
    engine::World world(Options());
    ASSERT_TRUE(world.Scenes().LoadNow(0));
    world.RunSeconds(2.95f);
    world.Frame(0.1f);  // a long frame takes the count past 3 s
    // The count stands at about 3.05 s, yet the frame that crosses the mark must still end on the
    // splash.
    EXPECT_EQ(engine::ActiveSceneIndex(), 0);
    world.Frame(0.0f);  // the next step loads without needing more time
    EXPECT_EQ(engine::ActiveSceneIndex(), 1);
}

TEST(Splash, ADisabledSplashWaitsForConsent) {
    engine::World world(Options());
    // Loaded by path instead of by its place in the scene list, which is why the active index
    // below is -1.
    ASSERT_TRUE(world.Scenes().LoadFileNow(kContent + "/scenes/splash_waiting.json"));
    world.RunSeconds(5.0f);
    EXPECT_NE(world.Find("Splash"), nullptr);
    EXPECT_EQ(engine::ActiveSceneIndex(), -1);
}

TEST(LoadingScreen, PlayStartsTheBackgroundLoadTwoSecondsAfterThePressAndTheSceneChangesLater) {
    // Two levels show that the stored number picks the scene: level 1 is scene 2 and level 3 is
    // scene 4.
    for (int level : {1, 3}) {
        engine::World world(Options());
        engine::PlayerPrefs::SetInt("LevelSelected", level);
        ASSERT_TRUE(world.Scenes().LoadNow(1));
        world.Frame();
        const double pressed = engine::Time::time;
        world.FindObjectOfType<game::MainMenu>()->Play();
        // Looked up with no frame in between, so Play itself must create the overlay.
        ASSERT_NE(world.FindObjectOfType<game::LoadingScreen>(), nullptr) << "the overlay shows at once";

        world.RunSeconds(1.99f);
        EXPECT_EQ(engine::ActiveSceneIndex(), 1);
        const double changed = TimeOfSceneChange(world, level + 1, 1.0f);
        ASSERT_GE(changed, 0.0) << "level " << level;
        // The background load starts at 2 s and completes on a later frame.
        EXPECT_GT(changed - pressed, 2.0);
        EXPECT_LE(changed - pressed, 2.0 + 3.0 / 60.0);
        EXPECT_EQ(world.FindObjectOfType<game::LoadingScreen>(), nullptr) << "the overlay went with the old scene";
    }
}

TEST(LoadingScreen, LoadLevelMessageWaitsOneSecond) {
    engine::World world(Options());
    ASSERT_TRUE(world.Scenes().LoadNow(1));
    engine::SceneObject* overlay = game::LoadingScreen::Create();
    ASSERT_NE(overlay, nullptr);
    const double sent = engine::Time::time;
    // The number sent is a scene index, not a level number: 4 opens the scene that holds Level3.
    // This path waits one second, against two for the Play button.
    overlay->SendMessage("LoadLevel", 4);
    const double changed = TimeOfSceneChange(world, 4, 2.0f);
    ASSERT_GE(changed, 0.0);
    EXPECT_GT(changed - sent, 1.0);
    EXPECT_LE(changed - sent, 1.0 + 3.0 / 60.0);
    EXPECT_NE(world.Find("Level3"), nullptr);
}

}  // namespace
