/*
 * Drives scripted touches through a built level and checks what counts as a tap, what a tap finds,
 * and what too many quick taps cost. A tap is noted with its time while play runs; the fourth
 * within a second takes five seconds off the clock, marks the spot with a red cross and blocks
 * finding until the red flash has faded out. Every case gets a fresh world and level, because
 * found objects, tap times and the flash would otherwise carry over. Penalties are counted by
 * their log line, as a difference from a count taken earlier.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameHandler.h"
#include "game/levels/hidden/ContinuousTouchHandler.h"
#include "game/levels/hidden/HiddenLevel.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"
#include "game/levels/hidden/Timer.h"
#include "game/levels/hidden/TouchHandler.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/ads/ReviveManager.h"

using game::GameHandler;
using game::GameState;
using hidden_test::HiddenLevel;

namespace {

// Has to match the logged text exactly, since counting this line is how the tests detect a
// penalty.
constexpr const char* kPenaltyLine = "wait for 5 seconds to cool down ----------------------------";

// Crosses stay in the list after they hide, so the list size says nothing about how many are
// showing.
int ActiveCrosses(const game::ContinuousTouchHandler& flash) {
    int n = 0;
    for (engine::CanvasGroup* cross : flash.redCrossList) n += cross->gameObject().activeSelf();
    return n;
}

size_t Left(const HiddenLevel& level) { return level.level->objs_Hidden.size(); }

}  // namespace

// The two limits apply to each axis on its own. A move of (-21, 28) is 35 px long, more than
// either limit, yet it is still a tap because 21 is below 21.6 and 28 is below 28.8.
TEST(TouchHandler, ATapFindsTheObjectUnderItAndADragDoesNot) {
    struct Case {
        glm::vec2 move;  // pixels between touch down and up
        bool tap;
    };
    // 2 % of 1080 is 21.6 px across, 1.5 % of 1920 is 28.8 px up.
    const Case cases[] = {
        {{0.0f, 0.0f}, true},    {{20.0f, 0.0f}, true},  {{-21.0f, 28.0f}, true},
        {{23.0f, 0.0f}, false},  {{0.0f, 30.0f}, false}, {{0.0f, -30.0f}, false},
        {{32.4f, 0.0f}, false},  // 3 % of the width: a camera orbit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("moved " + std::to_string(c.move.x) + ", " + std::to_string(c.move.y));
        engine::World world(hidden_test::Options());
        HiddenLevel level = HiddenLevel::Build(world);
        level.StartPlay();
        ASSERT_NE(level.touch(), nullptr) << "the camera controls add the tap search";
        game::Objects_Hidden* target = level.Hidden()[1];
        const glm::vec2 at = level.ScreenPointOf(target->gameObject());

        // The drag is centred on the target: a move of 23 px runs from 11.5 px on one side to 11.5
        // px on the other. Both ends stay close to the object, so a miss is due to the length of
        // the move and not to where it ended.
        if (c.move == glm::vec2(0.0f)) level.input().Tap(at);
        else level.input().Drag(at - 0.5f * c.move, at + 0.5f * c.move, 0.1f);
        level.RunInput();
        EXPECT_EQ(Left(level), c.tap ? 4u : 5u);
        if (c.tap) {
            EXPECT_FALSE(target->collider->enabled());
        }
    }
}

TEST(TouchHandler, APinchIsNeverATap) {
    engine::World world(hidden_test::Options());
    HiddenLevel level = HiddenLevel::Build(world);
    level.StartPlay();
    const glm::vec2 at = level.ScreenPointOf(level.Hidden()[0]->gameObject());
    level.input().Pinch(at, 10.0f, 10.0f, 0.1f);
    level.RunInput();
    // A plain tap on an empty spot follows, so anything the pinch left behind would come to light
    // here.
    level.Tap(level.EmptyPoint());
    EXPECT_EQ(Left(level), 5u);
}

// Follows one penalty from the taps that lead up to it, through a second penalty and the blocked
// time, to the first find afterwards. The steps share one clock, so a longer wait early on changes
// what the later ones see.
TEST(TouchHandler, TheFourthTapWithinASecondCostsFiveSecondsAndBlocksFindingUntilTheFlashFades) {
    engine::World world(hidden_test::Options());
    HiddenLevel level = HiddenLevel::Build(world);
    level.StartPlay();
    game::TouchHandler& touch = *level.touch();
    const int vibrations = engine::Device::vibrationCount();
    const size_t penalties = engine::LogCapture::Count(kPenaltyLine);

    for (int i = 0; i < 3; ++i) level.Tap(level.EmptyPoint());
    // The flash object is created with the first penalty, so redBG is null until then and must be
    // checked before use.
    EXPECT_EQ(touch.redBG.get(), nullptr);
    EXPECT_TRUE(touch.canTouch);
    const float before = level.timer->remainingTime;

    const glm::vec2 fourth{300.0f, 1700.0f};
    // The tap is queued and frames run until the block sets in, so the checks below see the very
    // frame of the penalty.
    level.input().Tap(fourth);
    world.RunUntil([&] { return !touch.canTouch; }, 1.0f);
    EXPECT_FALSE(touch.canTouch);
    // Five seconds are gone, and the tolerance covers the few frames the clock ran meanwhile.
    EXPECT_NEAR(level.timer->remainingTime, before - 5.0f, 0.1f);
    EXPECT_EQ(engine::LogCapture::Count(kPenaltyLine), penalties + 1);
    EXPECT_EQ(engine::Device::vibrationCount(), vibrations + 1);
    ASSERT_NE(touch.redBG.get(), nullptr);
    game::ContinuousTouchHandler& flash = *touch.redBG;
    EXPECT_TRUE(flash.gameObject().activeSelf());
    EXPECT_EQ(flash.transform().parent(), &GameHandler::instance->transform());
    ASSERT_EQ(flash.redCrossList.size(), 1u);
    EXPECT_TRUE(flash.redCrossList[0]->gameObject().activeSelf());
    // The cross appears where the finger was, not at a fixed place.
    EXPECT_NEAR(flash.redCrossList[0]->transform().position().x, fourth.x, 0.5f);
    EXPECT_NEAR(flash.redCrossList[0]->transform().position().y, fourth.y, 0.5f);
    const double penaltyTime = engine::Time::time;

    // A fifth tap 0.2 s later is penalised again, with a second cross.
    world.RunSeconds(0.15f);
    level.Tap(level.EmptyPoint());
    EXPECT_EQ(engine::LogCapture::Count(kPenaltyLine), penalties + 2);
    // Two penalties make 10 s; the 0.25 s stands for the wait of 0.15 s and the frames used by the
    // taps.
    EXPECT_NEAR(level.timer->remainingTime, before - 10.0f - 0.25f, 0.1f);
    EXPECT_EQ(ActiveCrosses(flash), 2);

    // Past the penalty window a tap counts again for nothing, and finds nothing while blocked.
    world.RunSeconds(1.2f);
    game::Objects_Hidden* target = level.Hidden()[0];
    // The object is hit squarely and the earlier taps are more than a second old, so only the
    // block can keep it from being found.
    level.Tap(level.ScreenPointOf(target->gameObject()));
    EXPECT_EQ(engine::LogCapture::Count(kPenaltyLine), penalties + 2);
    EXPECT_EQ(Left(level), 5u);
    EXPECT_TRUE(target->collider->enabled());
    EXPECT_EQ(ActiveCrosses(flash), 0) << "each cross hides itself at the end of its animation";

    // About a third of a second in and three out; the second penalty came while it faded in.
    ASSERT_TRUE(world.RunUntil([&] { return touch.canTouch; }, 4.0f));
    // A third of a second in plus three seconds out is 10/3, about 3.33 s, counted from the first
    // penalty. The second came about 0.2 s later, still within the fade-in, and so did not
    // lengthen the block.
    EXPECT_NEAR(engine::Time::time - penaltyTime, 10.0 / 3.0, 0.1);
    EXPECT_FALSE(flash.gameObject().activeSelf());
    EXPECT_LE(flash.img->color.a, 0.0f);
    // The same tap that failed during the block now finds the object.
    level.Tap(level.ScreenPointOf(target->gameObject()));
    EXPECT_EQ(Left(level), 4u);
}

TEST(TouchHandler, FourTapsSpreadOverOneAndAHalfSecondsCostNothing) {
    engine::World world(hidden_test::Options());
    HiddenLevel level = HiddenLevel::Build(world);
    level.StartPlay();
    const size_t penalties = engine::LogCapture::Count(kPenaltyLine);
    for (int i = 0; i < 4; ++i) {
        // The two frames used by a tap make up the rest of the half second. Taps thus land at
        // about 0, 0.5, 1.0 and 1.5 s, and no one-second window holds four of them.
        if (i > 0) world.RunSeconds(0.5f - 2.0f / 60.0f);  // a tap and its frame after take 2 frames
        level.Tap(level.EmptyPoint());
    }
    EXPECT_EQ(engine::LogCapture::Count(kPenaltyLine), penalties);
    EXPECT_TRUE(level.touch()->canTouch);
    EXPECT_EQ(level.touch()->redBG.get(), nullptr);
}

TEST(TouchHandler, NoTapCountsOutsideRunningPlay) {
    for (GameState state : {GameState::LevelObjective, GameState::GamePaused, GameState::Revive, GameState::LevelComplete}) {
        SCOPED_TRACE(int(state));
        engine::World world(hidden_test::Options());
        HiddenLevel level = HiddenLevel::Build(world);
        // Without StartPlay the level is still at its objective; the other states are entered from
        // running play.
        if (state == GameState::LevelObjective) world.Frame();
        else level.StartPlay();
        GameHandler::gameState = state;
        const size_t penalties = engine::LogCapture::Count(kPenaltyLine);
        const glm::vec2 at = level.ScreenPointOf(level.Hidden()[0]->gameObject());
        // Five taps on a real object would both find it and bring a penalty if they counted.
        for (int i = 0; i < 5; ++i) level.Tap(at);
        EXPECT_EQ(Left(level), 5u);
        EXPECT_EQ(engine::LogCapture::Count(kPenaltyLine), penalties);
        // The taps are not even recorded, so they cannot add up to a penalty once play resumes.
        EXPECT_TRUE(level.touch()->clickTimeList.empty());
    }
}

// The penalty only lowers the clock, here from 3 s to -2 s. It is the next frame that notices the
// empty clock and opens the revive offer.
TEST(TouchHandler, APenaltyThatEmptiesTheClockEndsTheTimeOnTheNextFrame) {
    engine::World world(hidden_test::Options());
    HiddenLevel level = HiddenLevel::Build(world);
    level.StartPlay();
    for (int i = 0; i < 3; ++i) level.Tap(level.EmptyPoint());
    // Set after the third tap, so that the fourth one alone takes the clock below zero.
    level.timer->remainingTime = 3.0f;
    level.input().Tap(level.EmptyPoint());
    world.RunUntil([&] { return !level.touch()->canTouch; }, 1.0f);
    EXPECT_LT(level.timer->remainingTime, 0.0f);
    EXPECT_NEAR(level.timer->remainingTime, -2.0f, 0.05f);
    world.Frame();
    EXPECT_EQ(GameHandler::gameState, GameState::Revive);
    EXPECT_TRUE(level.revive->gameObject().activeSelf());
}

TEST(TouchHandler, OneTapFindsOnlyTheNearerOfTwoObjectsInLine) {
    struct Case {
        size_t front, back;  // which of the objects to find stands in front, which one behind it
    };
    // Both orders are tried, so the result cannot depend on which object comes first in the list.
    for (const Case c : {Case{0, 1}, Case{1, 0}}) {
        SCOPED_TRACE("front " + std::to_string(c.front));
        engine::World world(hidden_test::Options());
        HiddenLevel level = HiddenLevel::Build(world);
        level.StartPlay();
        game::Objects_Hidden* front = level.Hidden()[c.front];
        game::Objects_Hidden* back = level.Hidden()[c.back];
        // Moves the second object behind the first along the camera's viewing direction, so that
        // one tap can meet both.
        back->transform().SetPosition(front->transform().position() + level.camera->transform().forward());

        level.Tap(level.ScreenPointOf(front->gameObject()));
        EXPECT_EQ(Left(level), 4u);
        EXPECT_FALSE(front->collider->enabled());
        EXPECT_TRUE(back->collider->enabled()) << "the one behind is left for a second tap";
    }
}

TEST(TouchHandler, APenaltyWhileTheFlashFadesOutStartsTheThreeSecondFadeAgain) {
    engine::World world(hidden_test::Options());
    HiddenLevel level = HiddenLevel::Build(world);
    level.StartPlay();
    game::TouchHandler& touch = *level.touch();
    for (int i = 0; i < 4; ++i) level.Tap(level.EmptyPoint());
    ASSERT_FALSE(touch.canTouch);
    game::ContinuousTouchHandler& flash = *touch.redBG;

    // After 0.33 s of fading in, about 1.17 s of the three-second fade-out have passed, which puts
    // the alpha clearly below 0.8.
    world.RunSeconds(1.5f);  // faded in after a third of a second, now a third of the way out
    ASSERT_LT(flash.img->color.a, 0.8f);
    const size_t penalties = engine::LogCapture::Count(kPenaltyLine);
    // The first four taps are more than a second old by now, so it again takes four to be
    // penalised, and the count rises by one.
    for (int i = 0; i < 4; ++i) level.Tap(level.EmptyPoint());
    ASSERT_EQ(engine::LogCapture::Count(kPenaltyLine), penalties + 1);
    const double penaltyTime = engine::Time::time;
    world.Frame();
    EXPECT_GT(flash.img->color.a, 0.95f) << "the flash is back at full strength";

    ASSERT_TRUE(world.RunUntil([&] { return touch.canTouch; }, 5.0f));
    // Three seconds and not 10/3: the flash jumps back to full strength and skips the fade-in, and
    // the block lasts for the whole new fade-out.
    EXPECT_NEAR(engine::Time::time - penaltyTime, 3.0, 0.1);
    EXPECT_FALSE(flash.gameObject().activeSelf());
}
