#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/sdk/EventLog.h"

namespace engine {

/// Stand-in for the social SDK: app events with a map of parameters, written to the event log
/// on the channel "social".
struct SocialSdk {
    /// Initialises; `done` runs at the start of the next frame, when IsInitialized tells the outcome.
    static void Init(std::function<void()> done);
    static bool IsInitialized();
    /// Tells the SDK the app is in front; counted, not logged as an event.
    static void ActivateApp();
    static int activations();
    static void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const EventLog::Params& parameters);
};

}  // namespace engine
