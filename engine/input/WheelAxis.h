#pragma once
#include <vector>

namespace engine {

/// Turns mouse-wheel notches into the "Mouse ScrollWheel" axis. A notch is played out over a
/// short stretch of time rather than in the one frame it arrived in: code that follows the axis
/// a frame at a time, taking a share of each frame's step, then gets the same total from a notch
/// whatever the frame rate, and enough of it to see.
class WheelAxis {
public:
    /// The axis while a notch plays (positive when turned up), and how long it plays.
    static constexpr float kAxisPerNotch = 0.5f;
    static constexpr float kNotchSeconds = 0.2f;

    void AddNotches(float notches);
    /// The axis over a coming frame of `frameDt` seconds: each notch weighs by the share of the
    /// frame it still plays in. Time then runs on by `frameDt`.
    float Next(float frameDt);
    bool Idle() const { return playing_.empty(); }

private:
    struct Playing {
        float notches;
        float secondsLeft;
    };
    std::vector<Playing> playing_;
};

}  // namespace engine
