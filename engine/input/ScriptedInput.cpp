/*
 * Plays scripted gestures into the input state. Each gesture call queues a function that builds
 * its frames; Fill runs the next one once the previous gesture's frames are used up, then hands
 * out one frame per call. The finger gestures differ just in the path they give, a position for a
 * finger and a progress from 0 to 1. Mouse button 0 and the motion axes are derived from the
 * touches at the end of Fill.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <cmath>

#include "engine/input/TouchPointer.h"
#include "engine/input/WheelAxis.h"

namespace engine {
namespace {

int StepsFor(float seconds, float frameDt) {
    // Rounds to the nearest whole frame: 0.5 s at 0.02 s a frame is 25 steps. The floor on frameDt
    // keeps a zero frame length from dividing by zero.
    return std::max(1, int(std::lround(seconds / std::max(frameDt, 1e-4f))));
}

glm::vec2 AcrossGap(glm::vec2 centre, float gap, int finger) {
    return centre + glm::vec2((finger == 0 ? -0.5f : 0.5f) * gap, 0.0f);
}

}  // namespace

std::vector<ScriptedInput::Frame> ScriptedInput::FingerFrames(int fingers, int steps, const FingerPath& path) {
    // One frame for the touch-down, one per step, one for the lift; with steps 0 the lift directly
    // follows the touch-down.
    std::vector<Frame> frames(size_t(steps) + 2);
    for (int f = 0; f < fingers; ++f) {
        Touch touch{f, path(f, 0.0f), glm::vec2(0.0f), TouchPhase::Began};
        frames[0].touches.push_back(touch);
        for (int k = 1; k <= steps; ++k) {
            const glm::vec2 next = path(f, float(k) / float(steps));
            touch.deltaPosition = next - touch.position;
            touch.position = next;
            touch.phase = touch.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
            frames[size_t(k)].touches.push_back(touch);
        }
        // The lift adds no movement, so the deltas of all frames sum to the whole path.
        touch.deltaPosition = glm::vec2(0.0f);
        touch.phase = TouchPhase::Ended;
        frames.back().touches.push_back(touch);
    }
    return frames;
}

void ScriptedInput::QueueFingers(int fingers, float seconds, FingerPath path) {
    // The frame count depends on the frame length, which isn't known until the gesture starts, so
    // building waits for Fill.
    queued_.push_back([fingers, seconds, path = std::move(path)](float frameDt) {
        return FingerFrames(fingers, StepsFor(seconds, frameDt), path);
    });
}

void ScriptedInput::Tap(glm::vec2 point) {
    // StepsFor gives at least one step, so a tap builds its frames directly to have none.
    queued_.push_back([point](float) { return FingerFrames(1, 0, [point](int, float) { return point; }); });
}

void ScriptedInput::Drag(glm::vec2 from, glm::vec2 to, float seconds) {
    QueueFingers(1, seconds, [from, to](int, float t) { return from + (to - from) * t; });
}

void ScriptedInput::Hold(glm::vec2 point, float seconds) {
    QueueFingers(1, seconds, [point](int, float) { return point; });
}

void ScriptedInput::Pinch(glm::vec2 centre, float fromGap, float toGap, float seconds) {
    QueueFingers(2, seconds, [=](int f, float t) { return AcrossGap(centre, fromGap + (toGap - fromGap) * t, f); });
}

void ScriptedInput::TwoFingerPan(glm::vec2 centre, float gap, glm::vec2 delta, float seconds) {
    QueueFingers(2, seconds, [=](int f, float t) { return AcrossGap(centre + delta * t, gap, f); });
}

void ScriptedInput::Scroll(float amount) {
    queued_.push_back([amount](float) { return std::vector<Frame>{Frame{{}, amount, -1}}; });
}

void ScriptedInput::WheelNotches(float notches) {
    queued_.push_back([notches](float frameDt) {
        // One notch at 0.05 s a frame comes out as four frames of about 0.5.
        WheelAxis wheel;
        wheel.AddNotches(notches);
        std::vector<Frame> frames;
        while (!wheel.Idle()) frames.push_back(Frame{{}, wheel.Next(frameDt), -1});
        return frames;
    });
}

void ScriptedInput::PressKey(Key key) {
    queued_.push_back([key](float) { return std::vector<Frame>{Frame{{}, 0.0f, int(key)}}; });
}

void ScriptedInput::Fill(InputState& state, float frameDt) {
    // The whole gesture is cut up with the frameDt of its first frame. One that yields no frames,
    // such as zero notches, still takes up one empty frame.
    if (frames_.empty() && !queued_.empty()) {
        std::vector<Frame> frames = queued_.front()(frameDt);
        queued_.pop_front();
        frames_.assign(std::make_move_iterator(frames.begin()), std::make_move_iterator(frames.end()));
    }
    Frame frame;
    if (!frames_.empty()) {
        frame = std::move(frames_.front());
        frames_.pop_front();
    }
    state.touches = std::move(frame.touches);
    state.axisScroll = frame.scroll;
    std::fill(std::begin(state.keyDown), std::end(state.keyDown), false);
    std::fill(std::begin(state.keyHeld), std::end(state.keyHeld), false);
    if (frame.key >= 0) state.keyDown[frame.key] = state.keyHeld[frame.key] = true;
    // Button 0 is left to PointerFollowsFirstTouch, which reads state.touches and so has to run
    // after they are written.
    for (int button = 1; button < 3; ++button)
        state.mouseDown[button] = state.mouseUp[button] = state.mouseHeld[button] = false;
    PointerFollowsFirstTouch(state);
}

}  // namespace engine
