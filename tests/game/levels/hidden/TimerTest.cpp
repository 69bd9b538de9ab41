/*
 * Checks the level clock: how it is displayed, when it runs, when it ticks aloud, and what a time
 * penalty does to it. Every test builds its own world and level and starts play before it touches
 * the timer. The timer follows the global game state from frame to frame, so the tests write that
 * state directly to pause and resume it, and set the remaining time by hand to avoid long waits.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/core/GameHandler.h"
#include "game/frontend/AnimatorEvents_UI.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/hidden/HiddenLevel.h"
#include "game/levels/hidden/Timer.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/ads/ReviveManager.h"

using game::GameHandler;
using game::GameState;
using hidden_test::HiddenLevel;
using hidden_test::LevelLayout;

// The clock shows the whole seconds plus one: 59.5 gives 60, shown as 01:00, and 125.2 gives 126,
// shown as 02:06. An exact 60.0 therefore reads 01:01, and the display does not drop below 00:01.
TEST(Timer, ShowsTheNextWholeSecondInMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* shown;
    };
    engine::World world(hidden_test::Options());
    HiddenLevel level = HiddenLevel::Build(world);
    level.StartPlay();
    for (const Case c : {Case{60.0f, "01:01"}, Case{59.5f, "01:00"}, Case{0.3f, "00:01"}, Case{0.0f, "00:01"},
                         Case{125.2f, "02:06"}, Case{9.0f, "00:10"}, Case{600.0f, "10:01"}}) {
        level.timer->DisplayTime(c.seconds);
        EXPECT_EQ(level.hud->timerText->text, c.shown) << c.seconds << " s";
    }
}

TEST(Timer, CountsDownFromTheLevelTimeOnlyWhilePlayRuns) {
    engine::World world(hidden_test::Options());
    HiddenLevel level = HiddenLevel::Build(world, LevelLayout{.levelTime = 60.0f});
    world.Frame();
    level.level->StartGamePlay();
    // At exactly 60 s the extra second shows; one frame later the time is just under 60 and the
    // text drops to 01:00.
    EXPECT_EQ(level.hud->timerText->text, "01:01");
    EXPECT_FLOAT_EQ(level.timer->totalTime, 60.0f);
    world.Frame();
    EXPECT_EQ(level.hud->timerText->text, "01:00");

    GameHandler::gameState = GameState::GamePaused;
    // Two seconds pass while paused and the value must stay the same, so the timer has to check
    // the state in each frame.
    const float paused = level.timer->remainingTime;
    world.RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(level.timer->remainingTime, paused);

    GameHandler::gameState = GameState::GameStart;
    level.timer->remainingTime = 0.5f;
    // Half a second is left, so the state must change within the one-second limit; any state other
    // than GameStart ends the wait, and the next check says which it was.
    world.RunUntil([] { return GameHandler::gameState != GameState::GameStart; }, 1.0f);
    EXPECT_EQ(GameHandler::gameState, GameState::Revive);
    EXPECT_EQ(level.hud->timerText->text, "00:01");
    EXPECT_TRUE(level.revive->gameObject().activeSelf()) << "the revive offer opens";
}

// From 10.5 s, a wait of 0.4 s leaves about 10.1 and silence; another 0.2 s leaves about 9.9,
// below the ten-second mark, and the ticking starts.
TEST(Timer, TicksInTheLastTenSecondsOfRunningPlay) {
    engine::World world(hidden_test::Options());
    HiddenLevel level = HiddenLevel::Build(world, LevelLayout{.levelTime = 10.5f});
    level.StartPlay();
    engine::AudioSource& ticking = *level.timer->timerAudio;
    world.RunSeconds(0.4f);
    EXPECT_FALSE(ticking.isPlaying());
    world.RunSeconds(0.2f);
    EXPECT_TRUE(ticking.isPlaying());

    // One frame is enough for the sound to stop on a pause and to start again on resuming.
    GameHandler::gameState = GameState::GamePaused;
    world.Frame();
    EXPECT_FALSE(ticking.isPlaying());
    GameHandler::gameState = GameState::GameStart;
    world.Frame();
    EXPECT_TRUE(ticking.isPlaying());
}

// The penalty is not clamped at zero: 3 s less 5 s leaves -2 s. A clock already below zero keeps
// its value, so penalties cannot pile up there.
TEST(Timer, APenaltyShowsAFloatingLabelAndVibrates) {
    struct Case {
        float remaining, after;
        int storedVibration;
        bool vibrates;
    };
    // Below zero (between frames) nothing more is taken, but the label and the buzz still come.
    for (const Case c : {Case{30.0f, 25.0f, 1, true}, Case{3.0f, -2.0f, 0, false}, Case{-0.5f, -0.5f, 1, true}}) {
        SCOPED_TRACE(c.remaining);
        engine::World world(hidden_test::Options());
        engine::PlayerPrefs::SetInt("Vibration", c.storedVibration);
        HiddenLevel level = HiddenLevel::Build(world);
        level.StartPlay();
        // Paused beforehand to show that DeductTime itself puts the game back into GameStart.
        GameHandler::gameState = GameState::GamePaused;
        level.timer->remainingTime = c.remaining;
        const int vibrations = engine::Device::vibrationCount();

        level.timer->DeductTime(5.0f);
        EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
        EXPECT_FLOAT_EQ(level.timer->remainingTime, c.after);
        EXPECT_EQ(engine::Device::vibrationCount() - vibrations, c.vibrates ? 1 : 0);
        ASSERT_EQ(level.timer->DeductTimerText.size(), 1u);
        engine::Text& label = *level.timer->DeductTimerText[0];
        // The label shows the plain five seconds, without the extra second that the clock display
        // adds.
        EXPECT_EQ(label.text, "-00:05");
        EXPECT_EQ(label.color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
        EXPECT_TRUE(label.gameObject().activeSelf());
        EXPECT_EQ(label.transform().parent(), &level.timer->transform());
        EXPECT_LT(glm::distance(label.transform().position(), level.hud->timerText->transform().position()), 0.5f);
        EXPECT_NE(label.gameObject().GetComponent<game::AnimatorEvents_UI>(), nullptr);
        EXPECT_TRUE(label.gameObject().GetComponent<engine::Animator>()->enabled());
        EXPECT_NE(level.hud->timerText->text, "-00:05") << "the clock itself is untouched";
    }
}

// Labels are pooled. A penalty takes a hidden label if there is one and creates another only while
// the existing ones are still showing, so the list grows to two and then stays there.
TEST(Timer, TheLabelHidesWhenItsAnimationEndsAndIsUsedAgain) {
    engine::World world(hidden_test::Options());
    HiddenLevel level = HiddenLevel::Build(world);
    level.StartPlay();
    level.timer->DeductTime(5.0f);
    level.timer->DeductTime(5.0f);
    ASSERT_EQ(level.timer->DeductTimerText.size(), 2u) << "a second label while the first still floats";
    // Long enough for both label animations to end, which is what hides them.
    world.RunSeconds(1.5f);
    for (engine::Text* label : level.timer->DeductTimerText) EXPECT_FALSE(label->gameObject().activeSelf());
    level.timer->DeductTime(5.0f);
    // The third penalty reuses the first label in the list instead of adding a third.
    EXPECT_EQ(level.timer->DeductTimerText.size(), 2u);
    EXPECT_TRUE(level.timer->DeductTimerText[0]->gameObject().activeSelf());
}
