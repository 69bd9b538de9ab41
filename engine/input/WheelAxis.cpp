#include "engine/input/WheelAxis.h"

#include <algorithm>

namespace engine {

void WheelAxis::AddNotches(float notches) {
    if (notches != 0.0f) playing_.push_back(Playing{notches, kNotchSeconds});
}

float WheelAxis::Next(float frameDt) {
    if (frameDt <= 0.0f) return 0.0f;  // no time passes, so nothing of a notch is used up
    float axis = 0.0f;
    for (Playing& p : playing_) {
        axis += p.notches * kAxisPerNotch * std::min(frameDt, p.secondsLeft) / frameDt;
        p.secondsLeft -= frameDt;
    }
    // What rounding leaves of a notch's time is not a frame's worth of axis.
    std::erase_if(playing_, [](const Playing& p) { return p.secondsLeft <= 1e-4f; });
    return axis;
}

}  // namespace engine
