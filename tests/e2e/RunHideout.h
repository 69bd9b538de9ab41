#pragma once
#include <string>
#include <vector>

namespace test {

/// How a run of the player ended and what it printed.
struct HideoutRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Runs the built player with `args` to its end; `env` ("NAME=value") goes on top of this
/// process's environment.
HideoutRun RunHideout(const std::vector<std::string>& args, const std::vector<std::string>& env = {});

/// The state hash a run printed last, or "" when it printed none.
std::string StateHashIn(const HideoutRun& run);

}  // namespace test
