#include "engine/sdk/EventLog.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Memory stays bounded however long the session: the newest lines are kept, between half this
// many and this many.
constexpr size_t kKeptLines = 2000;
// Lines the file did not take wait for the next write; past this many the oldest are given up.
constexpr size_t kWaitingLines = 2000;
// Past this size the file is started afresh; the one before is kept as events.jsonl.1.
constexpr uintmax_t kFileBytes = 1 << 20;

struct Record {
    std::vector<std::string> lines;
    std::deque<std::string> unwritten;
    size_t givenUp = 0;
    bool writeFailureLogged = false;
};

Record& State() {
    static Record record;
    return record;
}

const bool event_log_reset [[maybe_unused]] = (World::AddStaticReset([] { State() = Record{}; }), true);

nlohmann::json ToJson(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return nullptr;
}

void Keep(std::vector<std::string>& lines, std::string line) {
    if (lines.size() >= kKeptLines) lines.erase(lines.begin(), lines.begin() + kKeptLines / 2);
    lines.push_back(std::move(line));
}

// Appends the unwritten lines in one go. A write that fails is cut off again, so that the next
// attempt does not continue a half line.
void WriteUnwritten(Record& state) {
    const std::string path = EventLog::FilePath();
    std::string text;
    for (const std::string& line : state.unwritten) text += line + '\n';
    std::error_code error;
    uintmax_t size = fs::file_size(path, error);
    if (error) size = 0;
    if (size > 0 && size + text.size() > kFileBytes) {
        fs::rename(path, path + ".1", error);
        if (!error) size = 0;
    }
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out.write(text.data(), std::streamsize(text.size()));
    out.flush();
    if (out) {
        state.unwritten.clear();
        return;
    }
    const std::string reason = std::strerror(errno);
    if (out.is_open()) {
        out.close();
        fs::resize_file(path, size, error);
    }
    if (!state.writeFailureLogged) {
        LogError(path + ": cannot append events (" + reason + "); keeping them in memory and retrying at the next one");
        state.writeFailureLogged = true;
    }
}

}  // namespace

std::string EventLog::FilePath() { return Application::persistentDataPath() + "/events.jsonl"; }

bool EventLog::Writable() {
    std::ofstream out(FilePath(), std::ios::app);
    return bool(out);
}

void EventLog::Append(const std::string& sdk, const std::string& event, const Params& params) {
    nlohmann::json params_json = nlohmann::json::object();
    for (const auto& [name, value] : params) params_json[name] = ToJson(value);
    const nlohmann::json entry{{"time", Time::time}, {"sdk", sdk}, {"event", event}, {"params", params_json}};
    // Invalid UTF-8 in a name is replaced rather than losing the event.
    std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    Record& state = State();
    Keep(state.lines, line);
    state.unwritten.push_back(std::move(line));
    if (state.unwritten.size() > kWaitingLines) {
        state.unwritten.pop_front();
        ++state.givenUp;
    }
    WriteUnwritten(state);
}

const std::vector<std::string>& EventLog::Lines() { return State().lines; }

void EventLog::Flush() {
    if (!State().unwritten.empty()) WriteUnwritten(State());
}

std::string EventLog::UnsavedSummary() {
    const Record& state = State();
    const size_t missing = state.unwritten.size() + state.givenUp;
    if (missing == 0) return "";
    return FilePath() + ": " + std::to_string(missing) + (missing == 1 ? " event" : " events") + " not written";
}

}  // namespace engine
