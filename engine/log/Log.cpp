/*
 * Writes log lines to the console and keeps them in one process-wide buffer that LogCapture reads.
 * Nothing here locks, so callers on several threads must synchronise themselves.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::vector<std::string> lines;
    bool echo = true;
};

// Built on first use, so logging works even from another file's static initialisers.
LogState& State() {
    static LogState state;
    return state;
}

// A runaway loop must not eat the memory: keep the most recent lines only.
constexpr size_t kMaxLines = 100000;

void Keep(std::string line) {
    auto& lines = State().lines;
    // At 100000 lines the oldest 50000 go at once, which spares shifting the whole vector on every
    // further line.
    if (lines.size() >= kMaxLines) lines.erase(lines.begin(), lines.begin() + kMaxLines / 2);
    lines.push_back(std::move(line));
}

}  // namespace

void Log(std::string_view line) {
    // A string_view need not end in a null, hence the explicit length.
    if (State().echo) std::fprintf(stdout, "%.*s\n", int(line.size()), line.data());
    Keep(std::string(line));
}

void LogError(std::string_view line) {
    if (State().echo) std::fprintf(stderr, "error: %.*s\n", int(line.size()), line.data());
    Keep("error: " + std::string(line));
}

const std::vector<std::string>& LogCapture::Lines() { return State().lines; }

bool LogCapture::Contains(std::string_view fragment) { return Count(fragment) > 0; }

size_t LogCapture::Count(std::string_view fragment) {
    const auto& lines = State().lines;
    return size_t(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

void LogCapture::Clear() { State().lines.clear(); }

void LogCapture::SetEcho(bool echo) { State().echo = echo; }

}  // namespace engine
