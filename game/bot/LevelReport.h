#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "game/levelcheck/Visibility.h"

namespace game {

/// What the bot measured of one level it completed.
struct LevelFigures {
    int level = 0;
    std::string scene;
    std::string kind;
    float budget = 0.0f;  // seconds on the clock at the start; 0 in a level without one
    float used = 0.0f;    // seconds the clock ran (a sort level: seconds in it)
    int taps = 0;         // touches meant to take an object: taps on it, or drags of it
    int penalties = 0;    // rapid-tap penalties
    int cameraMoves = 0;  // orbits and guide gestures
    std::vector<std::string> objects;  // the objects to find, in set-up order
    std::vector<Visibility> visibility;  // of each of them, as the level began
};

/// The bot's per-level report: a CSV file with one row per completed level, each row on disk
/// as soon as the level is won.
class LevelReport {
public:
    /// Starts the file at `path` afresh; an empty path keeps no report.
    explicit LevelReport(const std::string& path = {});
    /// False, with one line on stderr, when the file could not be written.
    bool Add(const LevelFigures& figures);
    bool open() const { return file_ != nullptr; }

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::string path_;
    std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace game
