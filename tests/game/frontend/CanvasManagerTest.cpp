/*
 * Calls the handlers behind the canvas buttons directly on a small test level and checks the game
 * state, the panels, the calls recorded by the controller, the stored progress and the scene that
 * ends up loaded. Tests that load a scene seed PlayerPrefs before building the Level, because a
 * restart after a win goes back to the values the level started with. GameHandler::gameState is
 * static and is set after the Level is built. Scenes load after a delay, so LoadedIndex runs the
 * world until one is active; level n is scene n + 1.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/Progress.h"

using engine::PlayerPrefs;
using frontend_test::calls;
using frontend_test::Level;
using game::GameHandler;
using game::GameState;
using game::LevelType;

namespace {

// Has to match the scenes in TestContent: with three levels, winning level 3 wraps to level 1.
constexpr int kSceneCount = 5;  // splash, menu, three levels

// Runs until the requested scene has replaced the level; the index it landed on (-1: none).
int LoadedIndex(engine::World& world) {
    // The limit of 3 seconds leaves room for the 2 seconds a button takes to load. A timeout needs
    // no check of its own, since the index then still reads -1.
    world.RunUntil([] { return engine::ActiveSceneIndex() >= 0; }, 3.0f);
    return engine::ActiveSceneIndex();
}

TEST(CanvasManager, PauseRequestsAnInterstitialBeforePausing) {
    engine::World world;
    Level level(world, LevelType::GenericLevel);
    GameHandler::gameState = GameState::GameStart;
    engine::LogCapture::Clear();
    level.canvas->GamePause();
    // The recorded text holds the order: the controller hears of the pause after the interstitial
    // was requested.
    EXPECT_EQ(calls, std::vector<std::string>{"GamePaused after the interstitial request"});
    // With no ads manager in this world the request leaves just this log line, and one line means
    // one request.
    EXPECT_EQ(engine::LogCapture::Count("Adsmanager is Null"), 1u);
    EXPECT_EQ(GameHandler::gameState, GameState::GamePaused);
    EXPECT_TRUE(level.canvas->pausePanel->activeSelf());
    EXPECT_FALSE(level.canvas->hUD->activeSelf());
}

// For the generic and bomb kinds the canvas itself swaps the panels and sets GameStart. For a
// match level it passes the resume on and leaves state and panels to that controller; for a sort
// level nothing changes.
TEST(CanvasManager, ResumeHandsBackToTheControllerOfTheLevelKind) {
    struct Row {
        LevelType kind;
        GameState after;
        std::vector<std::string> calls;
    };
    const Row rows[] = {
        {LevelType::GenericLevel, GameState::GameStart, {}},
        {LevelType::BombLevel, GameState::GameStart, {}},
        {LevelType::MatchObjects, GameState::GamePaused, {"Match.GameResumed"}},  // the recorder keeps the state
        {LevelType::SortObjects, GameState::GamePaused, {}},
    };
    for (const Row& row : rows) {
        engine::World world;
        Level level(world, row.kind);
        GameHandler::gameState = GameState::GamePaused;
        // The paused layout is set by hand, so the result depends on Resume alone and not on
        // GamePause.
        level.canvas->pausePanel->SetActive(true);
        level.canvas->hUD->SetActive(false);
        level.canvas->Resume();
        EXPECT_EQ(GameHandler::gameState, row.after) << "kind " << int(row.kind);
        EXPECT_EQ(calls, row.calls) << "kind " << int(row.kind);
        const bool hidden = row.kind == LevelType::GenericLevel || row.kind == LevelType::BombLevel;
        EXPECT_EQ(level.canvas->pausePanel->activeSelf(), !hidden) << "kind " << int(row.kind);
        EXPECT_EQ(level.canvas->hUD->activeSelf(), hidden) << "kind " << int(row.kind);
        // The kinds that stay paused must not be mistaken for a refused resume, which would log
        // this line.
        EXPECT_FALSE(engine::LogCapture::Contains("Game Is Not Paused")) << "kind " << int(row.kind);
    }
}

TEST(CanvasManager, ResumeOutsideThePauseIsRefusedWithALogLine) {
    for (LevelType kind : {LevelType::GenericLevel, LevelType::MatchObjects}) {
        for (GameState state : {GameState::LevelObjective, GameState::GameStart, GameState::Revive,
                                GameState::LevelComplete, GameState::LevelFailed}) {
            engine::World world;
            Level level(world, kind);
            GameHandler::gameState = state;
            // The panels are laid out as in a pause although the state says otherwise, so a resume
            // that went ahead by mistake would visibly change them.
            level.canvas->pausePanel->SetActive(true);
            level.canvas->hUD->SetActive(false);
            engine::LogCapture::Clear();
            level.canvas->Resume();
            EXPECT_EQ(engine::LogCapture::Count("Game Is Not Paused , You can not Resume"), 1u);
            EXPECT_EQ(GameHandler::gameState, state);
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(level.canvas->pausePanel->activeSelf());
            EXPECT_FALSE(level.canvas->hUD->activeSelf());
        }
    }
}

TEST(CanvasManager, HomeLoadsTheMainMenuWhateverTheStoredLevel) {
    for (int stored : {1, 2, 3}) {
        engine::World world(frontend_test::TestContent());
        PlayerPrefs::SetInt("LevelSelected", stored);
        Level level(world, LevelType::GenericLevel);
        // Game time at the press, to measure the whole delay below.
        const double pressed = engine::Time::time;
        level.canvas->Home();
        ASSERT_NE(level.canvas->loadingScreen.get(), nullptr) << "the overlay shows at once";
        // Just short of the two waits of 1 second: nothing may have loaded at 1.99 s, and the load
        // must come after 2.0 s.
        world.RunSeconds(1.99f);
        EXPECT_EQ(engine::ActiveSceneIndex(), -1) << "1 s here and 1 s in the overlay";
        EXPECT_EQ(LoadedIndex(world), 1) << "stored level " << stored;
        EXPECT_GT(engine::Time::time - pressed, 2.0);
        EXPECT_NE(world.Find("Menu"), nullptr);
    }
}

TEST(CanvasManager, NextLevelLoadsTheLevelStoredByTheWin) {
    engine::World world(frontend_test::TestContent());
    PlayerPrefs::SetInt("LevelSelected", 2);
    Level level(world, LevelType::GenericLevel);
    // The win moves the stored level from 2 to 3, which is scene 4. NextLevel must not step again:
    // a second step would wrap to level 1 and load scene 2.
    game::Progress::AdvanceAfterWin(2, 0, 0, 0, 1, kSceneCount);
    level.canvas->NextLevel();
    EXPECT_EQ(LoadedIndex(world), 4);
}

// Both buttons bring the stored number into range in the same way. With three levels, 5 becomes (5
// - 1) % 3 + 1 = 2, so scene 3; 1000 becomes level 1, so scene 2; 0 and -3 count as level 1.
TEST(CanvasManager, RestartAndNextLoadALevelTheBuildHasWhateverTheStoredNumber) {
    struct Row {
        int stored, expectedIndex;
    };
    // Three level scenes: past the last the count starts again from level 1.
    for (const Row row : {Row{0, 2}, Row{4, 2}, Row{5, 3}, Row{1000, 2}, Row{-3, 2}}) {
        for (bool restart : {false, true}) {
            engine::World world(frontend_test::TestContent());
            // Marks the variant migration as done, so that it cannot write variants for the levels
            // below the stored number.
            PlayerPrefs::SetInt("LevelVariantOldUser", 1);
            PlayerPrefs::SetInt("LevelSelected", row.stored);
            Level level(world, LevelType::GenericLevel);
            if (restart) level.canvas->RestartScene();
            else level.canvas->NextLevel();
            EXPECT_EQ(LoadedIndex(world), row.expectedIndex) << row.stored << (restart ? " restart" : " next");
        }
    }
}

// The win has already moved the stored values on, so the restart has to bring back the ones from
// the start of the level. Subtracting one would not do: level 3 wrapped to 1, variant 2 wrapped to
// 0, and a stored 7 was played as 2 but must return as 7.
TEST(CanvasManager, RestartAfterAWinReplaysTheSameLevelAndVariant) {
    struct Row {
        const char* what;
        int level, storedVariant, variantCount;
        int expectedIndex;
    };
    const Row rows[] = {
        {"plain win", 2, 1, 3, 3},
        {"win that wraps the level number to 1", 3, 0, 3, 4},
        {"win that wraps the variant to 0", 2, 2, 3, 3},
        {"stored variant beyond the last one", 1, 7, 3, 2},
    };
    for (const Row& row : rows) {
        engine::World world(frontend_test::TestContent());
        PlayerPrefs::SetInt("LevelVariantOldUser", 1);
        PlayerPrefs::SetInt("LevelSelected", row.level);
        PlayerPrefs::SetInt(game::Progress::LevelVariantKey(row.level), row.storedVariant);
        // The level has to start between the seeding and the win, while the stored values are
        // still those to return to.
        Level level(world, LevelType::GenericLevel);
        // A stored variant past the end is played as the last one: min(7, 3 - 1) = 2.
        const int played = std::min(row.storedVariant, row.variantCount - 1);
        game::Progress::AdvanceAfterWin(row.level, 0, played, row.variantCount, 1, kSceneCount);
        // LevelComplete is what makes the restart undo the win; lost and paused levels keep the
        // stored values.
        GameHandler::gameState = GameState::LevelComplete;

        level.canvas->RestartScene();
        // Checked before the scene loads: the values must be back as soon as RestartScene returns,
        // for the new scene to start from them.
        EXPECT_EQ(PlayerPrefs::GetInt("LevelSelected", 1), row.level) << row.what;
        EXPECT_EQ(PlayerPrefs::GetInt(game::Progress::LevelVariantKey(row.level), 0), row.storedVariant) << row.what;
        EXPECT_EQ(LoadedIndex(world), row.expectedIndex) << row.what;
    }
}

TEST(CanvasManager, RestartAfterAMatchWinStepsBackOnlyTheLevelNumber) {
    engine::World world(frontend_test::TestContent());
    PlayerPrefs::SetInt("LevelSelected", 3);
    // A variant of 2 is stored although the win passes a variant count of 0 and leaves it alone. A
    // restart that also undid a variant step would change it.
    PlayerPrefs::SetInt(game::Progress::LevelVariantKey(3), 2);
    Level level(world, LevelType::MatchObjects);
    game::Progress::AdvanceAfterWin(3, 0, 0, 0, 1, kSceneCount);  // wraps to level 1
    GameHandler::gameState = GameState::LevelComplete;
    level.canvas->RestartScene();
    EXPECT_EQ(LoadedIndex(world), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelSelected", 1), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(game::Progress::LevelVariantKey(3), 0), 2);
}

TEST(CanvasManager, RestartOfALostOrPausedLevelLeavesTheStoredValues) {
    for (GameState state : {GameState::LevelFailed, GameState::GamePaused}) {
        engine::World world(frontend_test::TestContent());
        PlayerPrefs::SetInt("LevelVariantOldUser", 1);
        PlayerPrefs::SetInt("LevelSelected", 2);
        Level level(world, LevelType::GenericLevel);
        // Stored values that differ from the level's start must stay as they are.
        PlayerPrefs::SetInt("LevelSelected", 3);
        // The level started at 2 with no variant stored. Were the start values brought back here,
        // the restart would load scene 3 instead of 4 and this 1 would be lost.
        PlayerPrefs::SetInt(game::Progress::LevelVariantKey(2), 1);
        GameHandler::gameState = state;
        level.canvas->RestartScene();
        EXPECT_EQ(LoadedIndex(world), 4);
        EXPECT_EQ(PlayerPrefs::GetInt(game::Progress::LevelVariantKey(2), 0), 1);
    }
}

}  // namespace
