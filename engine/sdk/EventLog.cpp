#include "engine/sdk/EventLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct Record {
    std::vector<std::string> lines;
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
    std::ofstream out(FilePath(), std::ios::app);
    out << line << '\n';
    if (!out && !state.writeFailureLogged) {
        LogError(FilePath() + ": cannot append events; they are kept in memory only");
        state.writeFailureLogged = true;
    }
    state.lines.push_back(std::move(line));
}

const std::vector<std::string>& EventLog::Lines() { return State().lines; }

}  // namespace engine
