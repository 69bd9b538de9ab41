#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace app {

/// The player's command line.
struct Options {
    bool headless = false;
    bool dev = false;
    int scene = 0;
    std::string dataDir;
    int width = 540, height = 960;
    std::string screenshot;
    int frames = 60;
    std::optional<int> autoplay;  // levels to play; 0 means every level scene once
    int botFail = 0;  // the bot's level whose clock it lets run out to revive; 0 none
    std::string levelsCsv;  // the bot's per-level report; empty: none
    std::optional<float> seconds;
    std::map<std::string, std::string> settings;
    std::optional<uint32_t> seed;
    std::string record;
    std::string replay;
    std::string input;
};

/// The options, or std::nullopt with `exitCode` set: 0 after --help, else 2 once one line on
/// stderr has named the option and what it accepts.
std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode);

}  // namespace app
