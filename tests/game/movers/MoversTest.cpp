/*
 * Checks the small motion components frame by frame: a steady turn, a bobbing movement, and a
 * camera turned by the held pointer. The movers are put on bare objects and compared with values
 * worked out from their own fields. The pointer tests feed scripted drags to the input system,
 * from where InputManager reads the motion and passes it to its subscribers. Each case runs in a
 * new world, so no angle or clock carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/World.h"
#include "game/camera/CameraController.h"
#include "game/camera/InputManager.h"
#include "game/movers/Rotate.h"
#include "game/movers/loopMovement.h"

namespace {

// For unit quaternions the dot product is the cosine of half the angle: 0.5 means 60 degrees, so
// the turn is 120. The absolute value is needed as q and -q are the same rotation, and min keeps a
// rounded 1.0000001 from making acos return NaN.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

}  // namespace

// Speed is degrees per frame here: 1.0 over 60 frames gives 60 degrees, 0.5 gives 30. All cases
// stay below 180, beyond which AngleBetween would report the shorter way round.
TEST(Rotate, TurnsByItsDirectionTimesSpeedEveryFrame) {
    struct Case {
        float speed;
        float degreesPerSecond;  // at 60 frames a second
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{1.0f, 60.0f}, Case{0.5f, 30.0f}}) {
        SCOPED_TRACE(c.speed);
        engine::World world{engine::WorldOptions{}};
        engine::SceneObject* fan = world.CreateObject("Fan");
        auto* rotate = fan->AddComponent<game::Rotate>();
        rotate->rotateDirection = {0.0f, 1.0f, 0.0f};
        rotate->speed = c.speed;
        // Measuring starts after this frame, so exactly 60 turns lie between the two readings.
        world.Frame();  // the first frame turns it once
        const glm::quat before = fan->transform().rotation();
        world.RunFrames(60);
        EXPECT_NEAR(AngleBetween(before, fan->transform().rotation()), c.degreesPerSecond, 0.05f);
        // A turn about the vertical axis leaves the up vector as it is; any tilt would make its y
        // fall below 1.
        const glm::vec3 up = fan->transform().rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
        EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "it turns about its own vertical axis only";
    }
}

// Runs each axis with and without isInverse, and the wave clock with both, against the same sine
// formula.
TEST(LoopMovement, BobsAlongItsAxisAroundWhereItStarted) {
    using Axis = game::loopMovement::MovementAxis;
    struct Case {
        Axis axis;
        bool inverse;
        bool wave;
        int axisIndex;
        float firstSign;  // which way it goes first
    };
    const Case cases[] = {
        {Axis::X_Axis, false, false, 0, 1.0f}, {Axis::X_Axis, true, false, 0, -1.0f},
        {Axis::Z_Axis, true, false, 2, -1.0f}, {Axis::Y_Axis, false, false, 1, 1.0f},
        {Axis::Y_Axis, true, false, 1, -1.0f},
        // the wave clock ignores isInverse: up first, as with isWave alone
        {Axis::Y_Axis, false, true, 1, 1.0f},  {Axis::Y_Axis, true, true, 1, 1.0f},
    };
    for (const Case& c : cases) {
        // Packs the case into one number for the failure message: tens stand for inverse and units
        // for wave, so axis 2 with inverse reads 210.
        SCOPED_TRACE(int(c.axis) * 100 + int(c.inverse) * 10 + int(c.wave));
        engine::World world{engine::WorldOptions{}};
        engine::SceneObject* buoy = world.CreateObject("Buoy");
        const glm::vec3 start{1.0f, 2.0f, 3.0f};
        buoy->transform().SetPosition(start);
        auto* bob = buoy->AddComponent<game::loopMovement>();
        bob->movementAxis = c.axis;
        bob->isInverse = c.inverse;
        bob->isWave = c.wave;
        bob->delta = 0.5f;
        bob->speed = 2.0f;
        // At speed 2 the phase is about 0.4 after 0.2 s, and 0.5 * sin(0.4) is about 0.19. That is
        // clear of the 0.1 limit and still on the first rise, so the sign shows which way it went
        // first.
        world.RunSeconds(0.2f);
        const glm::vec3 at = buoy->transform().position();
        const float moved = at[c.axisIndex] - start[c.axisIndex];
        const float expected = c.firstSign * 0.5f * std::sin(bob->currentTime * 2.0f);
        EXPECT_GT(moved * c.firstSign, 0.1f);
        EXPECT_NEAR(moved, expected, 1e-4f);
        // The two other axes must keep their start values, which differ from each other so that a
        // mix-up would show.
        for (int other = 0; other < 3; ++other) {
            if (other != c.axisIndex) {
                EXPECT_FLOAT_EQ(at[other], start[other]);
            }
        }
        if (c.wave) {
            // Both clocks began at zero here, so they must agree; the next test starts the wave
            // clock elsewhere.
            EXPECT_FLOAT_EQ(bob->waveValue, bob->currentTime);
        }
    }
}

TEST(LoopMovement, TheWaveClockStartsAtItsScenePhase) {
    engine::World world{engine::WorldOptions{}};
    engine::SceneObject* buoy = world.CreateObject("Buoy");
    auto* bob = buoy->AddComponent<game::loopMovement>();
    bob->movementAxis = game::loopMovement::MovementAxis::Y_Axis;
    bob->isWave = true;
    bob->speed = 1.0f;
    bob->delta = 1.0f;
    // A quarter turn of the sine. Two frames add only about 0.03 to the phase, so the height is
    // still above 0.99, whereas a clock reset to zero would leave it near 0.03.
    bob->waveValue = 3.14159265f / 2.0f;  // starts at the crest
    world.Frame();
    world.Frame();
    EXPECT_NEAR(buoy->transform().position().y, std::sin(bob->waveValue), 1e-5f);
    EXPECT_GT(buoy->transform().position().y, 0.99f);
}

// Compares the two ends of _lerpRate: 1 removes the whole speed each frame, 0 keeps all of it.
TEST(CameraController, TurnsWithThePointerWhileTheButtonIsHeldAndSlowsByItsLerpRate) {
    struct Case {
        float lerpRate;
        bool turns;
    };
    for (const Case c : {Case{1.0f, false}, Case{0.0f, true}}) {
        SCOPED_TRACE(c.lerpRate);
        engine::World world{engine::WorldOptions{}};
        world.CreateObject("Input")->AddComponent<game::InputManager>();
        engine::SceneObject* viewer = world.CreateObject("Viewer");
        auto* controller = viewer->AddComponent<game::CameraController>();
        controller->_lerpRate = c.lerpRate;
        world.Frame();
        auto& input = world.Get<engine::InputSystem>()->scripted();
        input.Drag({300.0f, 900.0f}, {700.0f, 900.0f}, 0.5f);
        // Waits for the drag to finish, with 2 s as the limit for a drag of 0.5 s.
        world.RunUntil([&] { return input.Idle(); }, 2.0f);
        const glm::vec3 afterDrag = viewer->transform().eulerAngles();
        world.RunFrames(30);  // the button is up: no more motion comes in
        if (c.turns) {
            EXPECT_GT(controller->_xRotation, 0.0f) << "the accumulated speed is kept";
            // The drag kept the same height, so no speed may have built up on this axis.
            EXPECT_FLOAT_EQ(controller->_yYRotation, 0.0f);
            // The angles saved when the drag ended are turned back into a rotation; more than one
            // degree of difference after 30 frames without input proves that the turn went on.
            EXPECT_GT(AngleBetween(glm::quat(glm::radians(afterDrag)), viewer->transform().rotation()), 1.0f)
                << "it keeps turning at that speed";
        } else {
            EXPECT_FLOAT_EQ(controller->_xRotation, 0.0f);
            EXPECT_NEAR(AngleBetween(glm::quat(glm::radians(glm::vec3(0.0f))), viewer->transform().rotation()), 0.0f,
                        1e-3f)
                << "the speed is gone before it is applied";
        }
    }
}

// Uses a vertical drag while subscribed and a horizontal one afterwards, so that the two can be
// told apart by axis.
TEST(InputManager, ReportsMotionOnlyWhileThePrimaryButtonIsHeldAndStopsAfterUnsubscribing) {
    engine::World world{engine::WorldOptions{}};
    auto* manager = world.CreateObject("Input")->AddComponent<game::InputManager>();
    std::vector<glm::vec2> heard;
    // Subscriptions belong to the class and not to one manager, and the callback holds a reference
    // to the local list, so it must be ended before that list goes away.
    const auto subscription =
        game::InputManager::SubscribeMouseMoved([&](float x, float y) { heard.push_back({x, y}); });
    world.RunFrames(5);
    EXPECT_TRUE(heard.empty()) << "no button held";

    auto& input = world.Get<engine::InputSystem>()->scripted();
    input.Drag({500.0f, 900.0f}, {500.0f, 1300.0f}, 0.3f);
    world.RunUntil([&] { return input.Idle(); }, 2.0f);
    ASSERT_FALSE(heard.empty());
    // The reports are summed, because the test cares about the total upward motion and not about
    // how it is split over the frames.
    float up = 0.0f;
    for (glm::vec2 motion : heard) up += motion.y;
    EXPECT_GT(up, 0.0f);
    // The drag was straight up, so no sideways motion may be recorded.
    EXPECT_FLOAT_EQ(manager->_xMovement, 0.0f);

    game::InputManager::UnsubscribeMouseMoved(subscription);
    heard.clear();
    // Nothing may reach the cleared list now, yet _xMovement still has to rise: unsubscribing ends
    // the reports and not the reading of input.
    input.Drag({500.0f, 900.0f}, {900.0f, 900.0f}, 0.3f);
    world.RunUntil([&] { return input.Idle(); }, 2.0f);
    EXPECT_TRUE(heard.empty());
    EXPECT_GT(manager->_xMovement, 0.0f) << "it still reads the motion";
}
