#pragma once
#include <cstdint>

namespace engine {

/// Game time, as the frame loop advances it. Inside a physics step deltaTime reads the fixed step.
struct Time {
    static inline float deltaTime = 0.0f;
    static inline double time = 0.0;
    static inline float fixedDeltaTime = 0.02f;
    static inline uint64_t frameCount = 0;
    static inline bool inFixedTimeStep = false;
    /// Wall-clock seconds since the world started (diagnostics only; game logic uses `time`).
    static double realtimeSinceStartup();
};

}  // namespace engine
