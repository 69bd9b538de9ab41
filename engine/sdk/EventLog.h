#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Value.h"

namespace engine {

/// The local stand-in for the analytics, social and attribution SDKs: every event is one JSON
/// line {"time", "sdk", "event", "params"} appended to <data dir>/events.jsonl, and kept in
/// memory for the current World so tests and tools can read what was sent.
struct EventLog {
    using Params = std::vector<std::pair<std::string, Value>>;

    /// `sdk` names the receiving service ("event", "social", "progression", ...); parameter
    /// values keep their kind (an int stays a JSON number).
    static void Append(const std::string& sdk, const std::string& event, const Params& params = {});
    /// The lines appended since the World started, oldest first.
    static const std::vector<std::string>& Lines();
    /// Whether the log file can be written (what the SDK stand-ins report at start-up).
    static bool Writable();
    static std::string FilePath();
};

}  // namespace engine
