#pragma once
#include <functional>

namespace engine {

/// SDK completions arrive as they would from a real SDK: not inside the call that asked, but at
/// the start of the next frame, on the main thread. Calls posted for a World that ends are dropped.
struct SdkCallbacks {
    static void Post(std::function<void()> call);
    /// Runs what was posted before this call; what those calls post waits for the next frame.
    static void RunPosted();
};

}  // namespace engine
