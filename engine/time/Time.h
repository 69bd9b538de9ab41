#pragma once
#include <cstdint>

namespace engine {

/// Everything Time holds, with the values game time starts from.
struct TimeState {
    float deltaTime = 0.0f;
    double time = 0.0;
    // The frame's length and their sum, also while the game stands still behind a full-screen
    // service (an ad): what the services in front of it run on.
    float unscaledDeltaTime = 0.0f;
    double unscaledTime = 0.0;
    float fixedDeltaTime = 0.02f;
    uint64_t frameCount = 0;
    bool inFixedTimeStep = false;
};

/// Game time, as the frame loop advances it. Inside a physics step deltaTime reads the fixed step.
struct Time {
    static inline TimeState state;
    static inline float& deltaTime = state.deltaTime;
    static inline double& time = state.time;
    static inline float& unscaledDeltaTime = state.unscaledDeltaTime;
    static inline double& unscaledTime = state.unscaledTime;
    static inline float& fixedDeltaTime = state.fixedDeltaTime;
    static inline uint64_t& frameCount = state.frameCount;
    static inline bool& inFixedTimeStep = state.inFixedTimeStep;

    /// The start of game time, for every new World.
    static void Reset() { state = TimeState{}; }
    /// Wall-clock seconds since the world started (diagnostics only; game logic uses `time`).
    static double realtimeSinceStartup();
};

}  // namespace engine
