// The shipped tutorial from a fresh install: each gesture through the scripted input path moves
// the guide on, and finding an apple ends it and starts the clock.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/bot/AutoPlayer.h"
#include "game/core/GameHandler.h"
#include "game/levels/hidden/Guide.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"
#include "game/levels/hidden/Timer.h"

using game::GameHandler;
using game::GameState;
using game::GuideStates;

namespace {

// Passed to LoadNow as a scene index, so the test depends on the tutorial keeping this place in
// the scene order.
constexpr int kTutorialScene = 2;

// Holds the running scene for the test. The guide and level pointers are borrowed from
// GameHandler::instance once play has started, and the world member must outlive their use.
struct Tutorial {
    engine::World world;
    game::Guide* guide = nullptr;
    game::Level_Handler* level = nullptr;

    // Expectations in a constructor record a failure without ending the test, so the body checks
    // guide for null before it reads anything through it.
    Tutorial() {
        EXPECT_TRUE(world.Scenes().LoadNow(kTutorialScene));
        EXPECT_TRUE(world.RunUntil([] { return GameHandler::gameState == GameState::GameStart; }, 10.0f));
        guide = GameHandler::instance->userGuide;
        level = GameHandler::instance->level_Handler;
        world.RunFrames(5);
    }
    engine::ScriptedInput& input() { return world.Get<engine::InputSystem>()->scripted(); }
    /// Plays the queued gesture, then lets the camera settle.
    void Play() {
        // The wait gives up after 5 seconds, longer than the 1.5 seconds of the slowest gesture.
        // The half second that follows also counts on the level clock once that is running.
        world.RunUntil([&] { return input().Idle(); }, 5.0f);
        world.RunSeconds(0.5f);
    }
};

}  // namespace

TEST(TutorialScene, EachGestureMovesTheGuideOnAndFindingAnAppleStartsTheClock) {
    Tutorial t;
    ASSERT_NE(t.guide, nullptr);
    ASSERT_TRUE(t.guide->isGuideInitialized) << "a fresh install meets the guide";
    EXPECT_EQ(t.level->objs_Hidden.size(), 3u);
    EXPECT_FALSE(t.level->timer->isInitialized);
    const glm::vec2 centre{540.0f, 1000.0f};

    struct Step {
        const char* gesture;
        GuideStates from;
        std::function<void(engine::ScriptedInput&)> play;
    };
    // Order matters: each step starts in the state the one before it must have reached. Screen y
    // grows upward, so "drag down" goes from 1300 to 800 and answers MoveUp.
    const Step steps[] = {
        {"spread", GuideStates::ZoomIn, [&](engine::ScriptedInput& in) { in.Pinch(centre, 150.0f, 750.0f, 1.5f); }},
        {"pinch", GuideStates::ZoomOut, [&](engine::ScriptedInput& in) { in.Pinch(centre, 750.0f, 100.0f, 1.5f); }},
        {"drag down", GuideStates::MoveUp,
         [&](engine::ScriptedInput& in) { in.Drag({540.0f, 1300.0f}, {540.0f, 800.0f}, 0.8f); }},
        {"drag up", GuideStates::MoveDown,
         [&](engine::ScriptedInput& in) { in.Drag({540.0f, 700.0f}, {540.0f, 1300.0f}, 0.8f); }},
        {"drag sideways", GuideStates::MoveLeftRight,
         [&](engine::ScriptedInput& in) { in.Drag({300.0f, 1000.0f}, {850.0f, 1000.0f}, 0.8f); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.gesture);
        // Asserted, so that one gesture that fails to advance the guide stops the loop before
        // later gestures are played in the wrong state.
        ASSERT_EQ(t.guide->guideStates, step.from);
        step.play(t.input());
        t.Play();
        // Relies on GuideStates listing the states in the order of the tutorial: ZoomIn plus one
        // is ZoomOut, and MoveLeftRight plus one is PointOutObject.
        EXPECT_EQ(t.guide->guideStates, GuideStates(int(step.from) + 1));
    }
    ASSERT_EQ(t.guide->guideStates, GuideStates::PointOutObject);
    EXPECT_TRUE(t.guide->hiddenObjectPointer) << "the hand over the apple";
    // The gestures alone took 5.4 seconds, so a full 60 shows that the clock stood still
    // meanwhile.
    EXPECT_FLOAT_EQ(t.level->timer->remainingTime, 60.0f);

    glm::vec2 point;
    // ReachableObject also fills in point, which has no usable value before this call succeeds.
    ASSERT_NE(game::ReachableObject(point), nullptr) << "an apple in view";
    t.input().Tap(point);
    t.Play();
    EXPECT_EQ(t.guide->guideStates, GuideStates::GuideComplete);
    EXPECT_FALSE(t.guide->hiddenObjectPointer);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Tutorial", 0), 1);
    EXPECT_TRUE(t.level->timer->isInitialized);
    // Only the settling half second in Play comes off the clock, giving 59.5. The tolerance covers
    // a few frames around the tap.
    EXPECT_NEAR(t.level->timer->remainingTime, 60.0f - 0.5f, 0.05f) << "the clock starts from the full time";

    // Relies on a found apple leaving objs_Hidden. The point is looked up again each round,
    // because the last one belonged to an apple already taken.
    while (!t.level->objs_Hidden.empty()) {
        ASSERT_NE(game::ReachableObject(point), nullptr);
        t.input().Tap(point);
        t.Play();
    }
    EXPECT_TRUE(t.world.RunUntil([] { return GameHandler::gameState == GameState::LevelComplete; }, 1.0f));
}
