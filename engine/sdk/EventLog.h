#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Value.h"

namespace engine {

/// The local stand-in for the analytics, social and attribution SDKs: every event is one JSON
/// line {"time", "sdk", "event", "params"} appended to <data dir>/events.jsonl, and kept in
/// memory for the current World so tests and tools can read what was sent. Lines the file does
/// not take (a full disk) are kept and written with the next event. The file is started afresh
/// when it reaches 1 MiB, keeping the previous one as events.jsonl.1.
struct EventLog {
    using Params = std::vector<std::pair<std::string, Value>>;

    /// `sdk` names the receiving service ("event", "social", "progression", ...); parameter
    /// values keep their kind (an int stays a JSON number).
    static void Append(const std::string& sdk, const std::string& event, const Params& params = {});
    /// The newest lines appended since the World started (the last thousand at least), oldest first.
    static const std::vector<std::string>& Lines();
    /// Tries once more to write the lines the file did not take.
    static void Flush();
    /// One line saying how many events never reached the file; empty when all did.
    static std::string UnsavedSummary();
    /// Whether the log file can be written (what the SDK stand-ins report at start-up).
    static bool Writable();
    static std::string FilePath();
};

}  // namespace engine
