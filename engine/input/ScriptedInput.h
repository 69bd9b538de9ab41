#pragma once
#include <deque>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Input.h"

namespace engine {

/// Touches, scrolls and key presses played back frame by frame with the phases a phone reports,
/// so tests and bots drive the game through the same code paths as a player. Gestures queue and
/// run one after another; positions are screen pixels (origin bottom-left), durations game time.
class ScriptedInput {
public:
    /// Finger down on one frame, up on the next, at `point`.
    void Tap(glm::vec2 point);
    /// Down at `from`, moving an equal step each frame for `seconds`, then up at `to`.
    void Drag(glm::vec2 from, glm::vec2 to, float seconds);
    /// Down at `point`, still for `seconds`, then up.
    void Hold(glm::vec2 point, float seconds);
    /// Two fingers on a horizontal line through `centre` whose gap goes from `fromGap` to
    /// `toGap` pixels over `seconds` (closing in zooms out).
    void Pinch(glm::vec2 centre, float fromGap, float toGap, float seconds);
    /// Two fingers `gap` pixels apart around `centre`, both moving by `delta` over `seconds`.
    void TwoFingerPan(glm::vec2 centre, float gap, glm::vec2 delta, float seconds);
    /// One frame of "Mouse ScrollWheel" = `amount` (positive up).
    void Scroll(float amount);
    /// The wheel turned by `notches` (positive up), played out over frames as a mouse's is.
    void WheelNotches(float notches);
    /// One frame with `key` pressed.
    void PressKey(Key key);

    /// Nothing queued and nothing under way.
    bool Idle() const { return queued_.empty() && frames_.empty(); }

    /// Writes the script's next frame into `state` (no touches when idle); `frameDt` is the
    /// length of the coming frame, which sets how many frames a gesture takes.
    void Fill(InputState& state, float frameDt);

private:
    struct Frame {
        std::vector<Touch> touches;
        float scroll = 0.0f;
        int key = -1;
    };
    using Gesture = std::function<std::vector<Frame>(float frameDt)>;
    using FingerPath = std::function<glm::vec2(int finger, float progress)>;

    /// `fingers` go down at path(f, 0), are at path(f, k / steps) on the k-th frame after, and
    /// lift where they are on the frame after that.
    static std::vector<Frame> FingerFrames(int fingers, int steps, const FingerPath& path);
    /// A gesture of `fingers` moving along `path` for `seconds` (at least one frame of movement).
    void QueueFingers(int fingers, float seconds, FingerPath path);

    std::deque<Gesture> queued_;
    std::deque<Frame> frames_;  // what is left of the gesture under way
};

}  // namespace engine
