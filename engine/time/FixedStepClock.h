#pragma once

namespace engine {

/// Turns frame time into whole fixed steps; what is left over carries to the next frame.
class FixedStepClock {
public:
    /// A frame that falls this far behind drops its backlog rather than spiral.
    static constexpr int kMaxStepsPerFrame = 8;

    /// The number of `fixedDt` steps due once `frameDt` more seconds have passed.
    int Advance(float frameDt, float fixedDt);

private:
    double accumulator_ = 0.0;
};

}  // namespace engine
