#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Plain log line to stdout; kept in the capture buffer so tests and tools can read it.
void Log(std::string_view line);
/// Error log line to stderr; captured as well, prefixed with "error: " in the buffer.
void LogError(std::string_view line);

/// The lines logged since the last Clear(), oldest first.
class LogCapture {
public:
    static const std::vector<std::string>& Lines();
    static bool Contains(std::string_view fragment);
    static size_t Count(std::string_view fragment);
    static void Clear();
    /// Silences the console copy (captured lines are kept), e.g. for benchmarks.
    static void SetEcho(bool echo);
};

}  // namespace engine
