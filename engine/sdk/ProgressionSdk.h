#pragma once
#include <string>

namespace engine {

/// Stand-in for the progression analytics SDK: level start, complete and fail with two
/// progression texts, written to the event log on the channel "progression".
struct ProgressionSdk {
    enum class Status { Start, Complete, Fail };

    static void Initialize();
    /// Whether Initialize has been called in this World.
    static bool IsInitialized();
    static void NewProgressionEvent(Status status, const std::string& progression1, const std::string& progression2);
};

}  // namespace engine
