/*
 * Sums frame times and pays them out in whole steps: 0.05 at a step of 0.02 gives 2 and carries
 * 0.01.
 */
#include "engine/time/FixedStepClock.h"

namespace engine {

int FixedStepClock::Advance(float frameDt, float fixedDt) {
    accumulator_ += frameDt;
    int steps = 0;
    // The tolerance still counts a step that rounding left just short.
    while (accumulator_ + 1e-7 >= fixedDt) {
        if (steps == kMaxStepsPerFrame) {
            accumulator_ = 0.0;
            break;
        }
        accumulator_ -= fixedDt;
        ++steps;
    }
    return steps;
}

}  // namespace engine
