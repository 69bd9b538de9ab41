/*
 * Answers the dependency check by whether the event log can be opened for appending, and turns
 * named events into lines of that log. The check's answer is a status number that StatusText puts
 * into words.
 */
#include "engine/sdk/EventAnalyticsSdk.h"

#include "engine/sdk/EventLog.h"
#include "engine/sdk/SdkCallbacks.h"

namespace engine {
namespace {

constexpr int kAvailable = 0;
constexpr int kLogNotWritable = 1;

}  // namespace

void EventAnalyticsSdk::CheckAndFixDependenciesAsync(DependencyCallback done) {
    // The log is probed when the posted call runs, not when the check is asked for.
    SdkCallbacks::Post([done = std::move(done)] { done(EventLog::Writable() ? kAvailable : kLogNotWritable); });
}

std::string EventAnalyticsSdk::StatusText(int status) {
    if (status == kAvailable) return "Available";
    if (status == kLogNotWritable) return "UnavailableOther (the event log " + EventLog::FilePath() + " cannot be written)";
    return "Unavailable (" + std::to_string(status) + ")";
}

void EventAnalyticsSdk::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
    EventLog::Append("event", name, {{parameterName, value}});
}

}  // namespace engine
