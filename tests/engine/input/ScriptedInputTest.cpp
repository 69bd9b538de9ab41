/*
 * Plays scripted gestures through the input system and checks what game code sees in each frame. A
 * test queues gestures on the script, Play runs the world until the queue is empty, and InputProbe
 * has by then stored one Seen for each Update. At 60 frames a second a gesture's seconds turn into
 * an exact number of frames, so the tests check frame counts and steps rather than only the end
 * state. Touch gestures have one more frame at each end, for Began and Ended.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/WheelAxis.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using engine::Input;
using engine::Key;
using engine::Touch;
using engine::TouchPhase;
using engine::World;

namespace {

// What game code sees in each Update.
struct Seen {
    std::vector<Touch> touches;
    glm::vec2 mouse{0.0f};
    bool mouseDown = false, mouseHeld = false, mouseUp = false;
    float axisX = 0.0f, axisY = 0.0f, scroll = 0.0f;
    bool escapeDown = false;
};

// Reads the input the way a game component does, through the static Input calls inside Update, so
// values that last a single frame are caught in the frame they belong to.
struct InputProbe : engine::Behaviour {
    std::vector<Seen> frames;
    void Update() override {
        Seen s;
        for (int i = 0; i < Input::touchCount(); ++i) s.touches.push_back(Input::GetTouch(i));
        s.mouse = Input::mousePosition();
        s.mouseDown = Input::GetMouseButtonDown(0);
        s.mouseHeld = Input::GetMouseButton(0);
        s.mouseUp = Input::GetMouseButtonUp(0);
        s.axisX = Input::GetAxis("Mouse X");
        s.axisY = Input::GetAxis("Mouse Y");
        s.scroll = Input::GetAxis("Mouse ScrollWheel");
        s.escapeDown = Input::GetKeyDown(Key::Escape);
        frames.push_back(std::move(s));
    }
};

class Scripted : public testing::Test {
protected:
    // Runs the queued script to its end; the frames the game saw.
    const std::vector<Seen>& Play() {
        // Stops after 10 s of game time if the script never becomes idle, which fails the check
        // instead of hanging.
        EXPECT_TRUE(world.RunUntil([&] { return script.Idle(); }, 10.0f));
        // Refers to the probe's own list, which grows with each further frame.
        return probe->frames;
    }

    World world;  // 60 frames a second
    // The script and the probe are taken from the world, so they must stay declared after it.
    engine::ScriptedInput& script = world.Get<engine::InputSystem>()->scripted();
    InputProbe* probe = world.CreateObject("probe")->AddComponent<InputProbe>();
};

// The shortest gesture, two frames. The mouse values follow the touch, down and held in the first
// frame, up and no longer held in the second.
TEST_F(Scripted, ATapBeginsAndEndsOnTheSameSpot) {
    script.Tap({300, 400});
    EXPECT_FALSE(script.Idle());
    const auto& frames = Play();
    ASSERT_EQ(frames.size(), 2u);
    ASSERT_EQ(frames[0].touches.size(), 1u);
    EXPECT_EQ(frames[0].touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(frames[0].touches[0].position, glm::vec2(300, 400));
    EXPECT_TRUE(frames[0].mouseDown && frames[0].mouseHeld);
    ASSERT_EQ(frames[1].touches.size(), 1u);
    EXPECT_EQ(frames[1].touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(frames[1].touches[0].position, glm::vec2(300, 400));
    EXPECT_TRUE(frames[1].mouseUp && !frames[1].mouseHeld);
    EXPECT_EQ(frames[1].mouse, glm::vec2(300, 400));
    world.Frame();
    EXPECT_TRUE(probe->frames.back().touches.empty());
    EXPECT_EQ(probe->frames.back().mouse, glm::vec2(300, 400)) << "the pointer stays where it was lifted";
}

// 0.5 s is 30 moving frames, 32 with Began and Ended. The way of (300, 150) gives steps of (10,
// 5), which the mouse axes report as 1.0 and 0.5.
TEST_F(Scripted, ADragMovesEqualStepsEachFrameAndEndsAtItsTarget) {
    const glm::vec2 from(100, 100), to(400, 250);
    script.Drag(from, to, 0.5f);  // 30 frames of movement
    const auto& frames = Play();
    ASSERT_EQ(frames.size(), 32u);
    EXPECT_EQ(frames.front().touches.at(0).phase, TouchPhase::Began);
    EXPECT_EQ(frames.front().touches.at(0).position, from);
    const glm::vec2 step = (to - from) / 30.0f;
    for (size_t i = 1; i <= 30; ++i) {
        const Touch& t = frames[i].touches.at(0);
        EXPECT_EQ(t.phase, TouchPhase::Moved) << i;
        EXPECT_NEAR(t.deltaPosition.x, step.x, 1e-3) << i;
        EXPECT_NEAR(t.deltaPosition.y, step.y, 1e-3) << i;
        EXPECT_NEAR(frames[i].axisX, step.x * 0.1f, 1e-4) << "Mouse X follows touch 0, pixels × 0.1";
        EXPECT_NEAR(frames[i].axisY, step.y * 0.1f, 1e-4);
        EXPECT_EQ(frames[i].mouse, t.position);
    }
    // The last moving frame already reaches the target, so the Ended frame adds no movement and
    // its axis is 0.
    EXPECT_EQ(frames[30].touches[0].position, to);
    EXPECT_EQ(frames.back().touches.at(0).phase, TouchPhase::Ended);
    EXPECT_EQ(frames.back().touches[0].position, to);
    EXPECT_EQ(frames.back().axisX, 0.0f);
}

// 0.25 s is 15 moving frames, 17 in all. The gap shrinks from 400 to 100, so by 300 / 15 = 20
// pixels in each of them.
TEST_F(Scripted, APinchChangesTheGapBetweenTwoFingers) {
    const glm::vec2 centre(540, 960);
    script.Pinch(centre, 400, 100, 0.25f);  // 15 frames
    const auto& frames = Play();
    ASSERT_EQ(frames.size(), 17u);
    // Starts at the opening gap, so the Began frame passes with deltas of zero.
    float previousGap = 400.0f;
    for (size_t i = 0; i < frames.size(); ++i) {
        ASSERT_EQ(frames[i].touches.size(), 2u) << i;
        const Touch& a = frames[i].touches[0];
        const Touch& b = frames[i].touches[1];
        const TouchPhase expected = i == 0 ? TouchPhase::Began : i + 1 == frames.size() ? TouchPhase::Ended : TouchPhase::Moved;
        EXPECT_EQ(a.phase, expected) << i;
        EXPECT_EQ(b.phase, expected) << i;
        EXPECT_NE(a.fingerId, b.fingerId);
        EXPECT_NEAR((a.position.x + b.position.x) / 2, centre.x, 1e-3) << "around the centre";
        const float gap = glm::distance(a.position, b.position);
        // A position less its delta is where the finger was a frame ago. Game code that works out
        // a zoom this way must get the gap it saw last time.
        const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        EXPECT_NEAR(before, previousGap, 1e-2) << "the deltas lead back to the last frame's gap";
        if (i > 0 && i < 16) {
            EXPECT_NEAR(previousGap - gap, 20.0f, 1e-2) << i;
        }
        previousGap = gap;
    }
    EXPECT_NEAR(previousGap, 100.0f, 1e-3);
}

// 0.1 s is 6 moving frames: (60, -30) / 6 = (10, -5) for each finger, while the gap of 300 stays
// the same.
TEST_F(Scripted, ATwoFingerPanMovesBothFingersAlike) {
    script.TwoFingerPan({540, 960}, 300, {60, -30}, 0.1f);  // 6 frames
    const auto& frames = Play();
    ASSERT_EQ(frames.size(), 8u);
    for (size_t i = 1; i <= 6; ++i) {
        for (const Touch& t : frames[i].touches) {
            EXPECT_NEAR(t.deltaPosition.x, 10.0f, 1e-3);
            EXPECT_NEAR(t.deltaPosition.y, -5.0f, 1e-3);
        }
        EXPECT_NEAR(glm::distance(frames[i].touches[0].position, frames[i].touches[1].position), 300.0f, 1e-3);
    }
}

// Each gesture waits for the one before: the hold takes frames 0 to 4 (Began, three still ones,
// Ended), the scroll frame 5, the key frame 6 and the tap frames 7 and 8, nine in all. The scroll
// and the key press must each last one frame and not leak into the next.
TEST_F(Scripted, GesturesRunOneAfterAnother) {
    script.Hold({10, 10}, 0.05f);  // 3 still frames
    script.Scroll(0.1f);
    script.PressKey(Key::Escape);
    script.Tap({20, 20});
    const auto& frames = Play();
    ASSERT_EQ(frames.size(), 9u);
    EXPECT_EQ(frames[0].touches.at(0).phase, TouchPhase::Began);
    for (size_t i = 1; i <= 3; ++i) EXPECT_EQ(frames[i].touches.at(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(frames[4].touches.at(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(frames[5].touches.empty());
    EXPECT_FLOAT_EQ(frames[5].scroll, 0.1f);
    EXPECT_TRUE(frames[6].escapeDown);
    EXPECT_EQ(frames[6].scroll, 0.0f);
    EXPECT_EQ(frames[7].touches.at(0).phase, TouchPhase::Began);
    EXPECT_EQ(frames[7].touches[0].position, glm::vec2(20, 20));
    EXPECT_FALSE(frames[7].escapeDown);
}

TEST_F(Scripted, AWheelNotchScrollsAsAMouseWheelDoes) {
    using engine::WheelAxis;
    script.WheelNotches(-1.0f);
    const auto& frames = Play();
    // A fifth of a second at 60 frames a second.
    ASSERT_EQ(frames.size(), 12u);
    // The axis holds one steady value for the whole notch, with the sign of the notch, instead of
    // one large jump in a single frame.
    for (const Seen& frame : frames) EXPECT_FLOAT_EQ(frame.scroll, -WheelAxis::kAxisPerNotch);
    world.Frame();
    EXPECT_EQ(probe->frames.back().scroll, 0.0f);
}

}  // namespace
