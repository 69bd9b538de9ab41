/*
 * Writes one CSV row per level to a file that is opened, and given its header, in the constructor.
 * Add turns the figures into text, joins them in the header's column order and flushes, so earlier
 * rows survive if the program stops later. An empty file_ means no report, either because none was
 * asked for or because opening or writing failed, and Add then returns false.
 */
#include "game/bot/LevelReport.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace game {
namespace {

std::string Number(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Object names come from scene files: a comma or quote in one must not break the row.
std::string Quoted(const std::string& text) {
    // Plain text passes unchanged; otherwise the field is wrapped in quotes and inner quotes are
    // doubled, so a "b", c becomes "a ""b"", c".
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

LevelReport::LevelReport(const std::string& path) : path_(path) {
    if (path.empty()) return;
    file_.reset(std::fopen(path.c_str(), "w"));
    if (!file_) {
        std::fprintf(stderr, "%s: cannot write the level report: %s\n", path.c_str(), std::strerror(errno));
        return;
    }
    std::fputs("level,scene,kind,time_budget_s,time_used_s,time_used_share,taps,penalties,camera_moves,objects,"
               "min_visibility,mean_visibility,min_size_px,visibility,size_px,names\n",
               file_.get());
    std::fflush(file_.get());
}

bool LevelReport::Add(const LevelFigures& f) {
    if (!file_) return false;
    std::string visibility, sizes, names;
    for (size_t i = 0; i < f.objects.size(); ++i) names += (i ? ";" : "") + f.objects[i];
    // The smallest size has no natural upper bound to start from, so the loop seeds it with the
    // first object's.
    float least = 1.0f, sum = 0.0f, smallest = 0.0f;
    for (size_t i = 0; i < f.visibility.size(); ++i) {
        const Visibility& v = f.visibility[i];
        visibility += (i ? " " : "") + Number(v.share, 2);
        sizes += (i ? " " : "") + Number(v.sizePx, 0);
        least = std::min(least, v.share);
        sum += v.share;
        smallest = i ? std::min(smallest, v.sizePx) : v.sizePx;
    }
    // With nothing measured the three summary cells stay empty, which also avoids dividing the sum
    // by zero.
    const bool measured = !f.visibility.empty();
    // The order must match the header. A level without a clock gets an empty share; 45 seconds
    // used of 60 gives 0.75.
    const std::string row =
        std::to_string(f.level) + "," + Quoted(f.scene) + "," + f.kind + "," + Number(f.budget, 1) + "," +
        Number(f.used, 1) + "," + (f.budget > 0.0f ? Number(f.used / f.budget, 2) : std::string()) + "," +
        std::to_string(f.taps) + "," + std::to_string(f.penalties) + "," + std::to_string(f.cameraMoves) + "," +
        std::to_string(f.objects.size()) + "," + (measured ? Number(least, 2) : "") + "," +
        (measured ? Number(sum / float(f.visibility.size()), 2) : "") + "," + (measured ? Number(smallest, 0) : "") +
        "," + visibility + "," + sizes + "," + Quoted(names) + "\n";
    if (std::fputs(row.c_str(), file_.get()) < 0 || std::fflush(file_.get()) != 0) {
        std::fprintf(stderr, "%s: cannot write the level report: %s\n", path_.c_str(), std::strerror(errno));
        // Closing the file makes later calls return at the top, so the error is printed once.
        file_.reset();
        return false;
    }
    return true;
}

}  // namespace game
