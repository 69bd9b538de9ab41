#pragma once
#include <functional>
#include <string>

namespace engine {

/// Stand-in for the event analytics SDK: named events with one text parameter, written to the
/// event log on the channel "event". Its dependencies are the event log itself.
struct EventAnalyticsSdk {
    /// 0: the SDK can be used; any other status names what is missing (see StatusText).
    using DependencyCallback = std::function<void(int status)>;

    /// Checks (and would fix) what the SDK needs; `done` runs at the start of the next frame.
    static void CheckAndFixDependenciesAsync(DependencyCallback done);
    static std::string StatusText(int status);
    static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
};

}  // namespace engine
