/*
 * Defines the recording format, one JSON object per line: a header, then events in frame order,
 * then an end line. LoadRecording reads it with strict checks, where helpers throw BadLine and the
 * loop turns that into an error with file and line. The functions in recording_lines write the
 * same format, so a field changed on one side must change on the other. ReplayedInput turns a
 * frame's events back into an InputState and is shared by recorder and replayer, which keeps both
 * in agreement on what needs recording.
 */
#include "engine/replay/Recording.h"

#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/input/KeyNames.h"
#include "engine/input/TouchPointer.h"

namespace engine {
namespace {

using Line = nlohmann::ordered_json;

// Header writes this number and ReadHeader accepts no other, so a file with a different layout is
// turned away at its first line.
constexpr int kVersion = 2;
// The order must match TouchPhase: Frame uses the phase as an index here, and Phase casts the
// index back.
constexpr std::array<const char*, 5> kPhases = {"began", "moved", "stationary", "ended", "canceled"};
// An event line is recognised by which of these names it has as a field, so no event may use
// another's name for a field of its own at the top level.
constexpr std::array<const char*, 9> kEvents = {"touch", "pointer", "wheel", "key", "screen", "quit", "seed", "dt", "end"};

// A bad field of the line being read; LoadRecording adds the file and line.
struct BadLine {
    std::string what;
};

// The result refers into `line`, which must outlive it. `expected` ends up in the error text.
const nlohmann::json& Field(const nlohmann::json& line, const char* name, const char* expected) {
    const auto it = line.find(name);
    if (it == line.end()) throw BadLine{std::string("\"") + name + "\" is missing: " + expected};
    return *it;
}

double Number(const nlohmann::json& line, const char* name) {
    const auto& v = Field(line, name, "a number");
    if (!v.is_number()) throw BadLine{std::string("\"") + name + "\" must be a number, not " + v.dump()};
    return v.get<double>();
}

// The JSON parser stores integers without a minus sign as unsigned, so this one test refuses -1 as
// well as 3.0.
uint64_t Whole(const nlohmann::json& line, const char* name) {
    const auto& v = Field(line, name, "a whole number");
    if (!v.is_number_unsigned()) throw BadLine{std::string("\"") + name + "\" must be a whole number, not " + v.dump()};
    return v.get<uint64_t>();
}

bool Flag(const nlohmann::json& line, const char* name) {
    const auto& v = Field(line, name, "true or false");
    if (!v.is_boolean()) throw BadLine{std::string("\"") + name + "\" must be true or false, not " + v.dump()};
    return v.get<bool>();
}

// `out` is written only after all three values have passed, so a bad line leaves it as it was.
void Flags(const nlohmann::json& line, const char* name, bool (&out)[3]) {
    const auto& v = Field(line, name, "three true/false values, one per mouse button");
    if (!v.is_array() || v.size() != 3 || !v[0].is_boolean() || !v[1].is_boolean() || !v[2].is_boolean())
        throw BadLine{std::string("\"") + name + "\" must hold three true/false values, not " + v.dump()};
    for (size_t i = 0; i < 3; ++i) out[i] = v[i].get<bool>();
}

glm::ivec2 Size(const nlohmann::json& line, const char* name) {
    const auto& v = Field(line, name, "[width, height] in pixels");
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_unsigned() || !v[1].is_number_unsigned() ||
        v[0].get<int>() < 1 || v[1].get<int>() < 1)
        throw BadLine{std::string("\"") + name + "\" must be [width, height] in pixels, not " + v.dump()};
    return {v[0].get<int>(), v[1].get<int>()};
}

// A value that is not a string equals none of the names and ends in the same error as an unknown
// name.
TouchPhase Phase(const nlohmann::json& line) {
    const auto& v = Field(line, "phase", "began, moved, stationary, ended or canceled");
    for (size_t i = 0; i < kPhases.size(); ++i)
        if (v == kPhases[i]) return TouchPhase(i);
    throw BadLine{"\"phase\" must be began, moved, stationary, ended or canceled, not " + v.dump()};
}

SessionStart ReadHeader(const nlohmann::json& line) {
    const auto name = line.find("recording");
    if (name == line.end() || !name->is_string() || *name != "hideout")
        throw BadLine{"not a hideout recording (the first line names none)"};
    // Whole has already shown that the field exists, which indexing a const object in the message
    // relies on.
    if (Whole(line, "version") != kVersion)
        throw BadLine{"recording version " + line["version"].dump() + "; this build reads version " + std::to_string(kVersion)};
    SessionStart start;
    start.scene = int(Whole(line, "scene"));
    start.frameTime = float(Number(line, "frameTime"));
    // Tested after the conversion to float, so 1e-60, which becomes 0, is refused too.
    if (!(start.frameTime > 0.0f)) throw BadLine{"\"frameTime\" must be above 0"};
    start.screen = Size(line, "screen");
    start.developerMode = Flag(line, "developerMode");
    start.unattended = Flag(line, "unattended");
    const auto& settings = Field(line, "settings", "an object of setting overrides");
    if (!settings.is_object()) throw BadLine{"\"settings\" must be an object of setting overrides"};
    for (const auto& [key, value] : settings.items()) {
        if (!value.is_string()) throw BadLine{"setting \"" + key + "\" must be a text, not " + value.dump()};
        start.settings[key] = value.get<std::string>();
    }
    const auto& prefs = Field(line, "prefs", "an object of the stored preferences");
    if (!prefs.is_object()) throw BadLine{"\"prefs\" must be an object of the stored preferences"};
    for (const auto& [key, value] : prefs.items()) {
        // The stored type must survive the round trip. A float of 2 is written as 2.0 and read as
        // a float, while the integer 2 stays an int.
        if (value.is_number_integer()) start.prefs[key] = value.get<int>();
        else if (value.is_number_float()) start.prefs[key] = value.get<float>();
        else if (value.is_string()) start.prefs[key] = value.get<std::string>();
        else throw BadLine{"preference \"" + key + "\" must be a number or a text, not " + value.dump()};
    }
    return start;
}

// One event line into `recording`; false for the end line.
bool ReadEvent(const nlohmann::json& line, uint64_t frame, Recording& recording) {
    std::string event;
    // All the names are tried even after a match, so that a line with both "key" and "quit" is
    // refused instead of losing one of them.
    for (const char* kind : kEvents) {
        if (!line.contains(kind)) continue;
        if (!event.empty()) throw BadLine{"names two events, \"" + event + "\" and \"" + kind + "\"; one line holds one"};
        event = kind;
    }
    if (event.empty()) throw BadLine{"names no event: expected one of touch, pointer, wheel, key, screen, quit, seed, dt, end"};
    // Returning before the frame lookup below keeps the end line from adding an empty frame.
    if (event == "end") return false;
    if (event == "seed") {
        // Seeds stay out of `frames`: the replay takes them in draw order, which is the order of
        // the lines, and several may belong to one frame.
        recording.seeds.push_back(RecordedSeed{frame, uint32_t(Whole(line, "seed"))});
        return true;
    }
    // Lines of the same frame gather in one entry. Touches and keys append in file order; for the
    // other events a later line replaces an earlier one.
    RecordedFrame& f = recording.frames[frame];
    if (event == "touch") {
        RecordedTouch t;
        t.fingerId = int(Whole(line, "touch"));
        t.phase = Phase(line);
        t.position = {Number(line, "x"), Number(line, "y")};
        t.delta = {Number(line, "dx"), Number(line, "dy")};
        f.touches.push_back(t);
    } else if (event == "pointer") {
        const auto& p = Field(line, "pointer", "an object");
        if (!p.is_object()) throw BadLine{"\"pointer\" must be an object"};
        RecordedPointer pointer;
        pointer.position = {Number(p, "x"), Number(p, "y")};
        pointer.axes = {float(Number(p, "axisX")), float(Number(p, "axisY"))};
        Flags(p, "held", pointer.held);
        Flags(p, "down", pointer.down);
        Flags(p, "up", pointer.up);
        f.pointer = pointer;
    } else if (event == "wheel") {
        f.wheel = float(Number(line, "wheel"));
    } else if (event == "key") {
        const auto& name = Field(line, "key", "a key name");
        // A name that isn't a string becomes nullopt, so it shares the error for unknown keys.
        const auto key = name.is_string() ? KeyNamed(name.get<std::string>()) : std::nullopt;
        if (!key) throw BadLine{"\"key\" must be one of " + KeyNameList() + ", not " + name.dump()};
        f.keys.push_back(RecordedKey{*key, Flag(line, "pressed"), Flag(line, "held")});
    } else if (event == "screen") {
        f.screen = Size(line, "screen");
    } else if (event == "quit") {
        f.quit = Flag(line, "quit");
    } else {
        // The last branch takes whatever is left, which is "dt" alone. A name added to kEvents
        // needs its own branch above. Unlike the header's frameTime, a length of 0 is accepted
        // here.
        const double dt = Number(line, "dt");
        if (!(dt >= 0.0)) throw BadLine{"\"dt\" must be 0 or more seconds"};
        f.frameTime = float(dt);
    }
    return true;
}

// The ordered JSON type keeps fields as they were inserted, so each event line starts with its
// frame.
Line Event(uint64_t frame) {
    Line line;
    line["frame"] = frame;
    return line;
}

}  // namespace

std::optional<Recording> LoadRecording(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    Recording recording;
    recording.path = path;
    std::string text;
    int lineNumber = 0;
    bool ended = false;
    try {
        while (std::getline(in, text)) {
            // Counted before any check, so an error names the line that caused it.
            ++lineNumber;
            if (ended) throw BadLine{"comes after the end line"};
            // With exceptions turned off, bad text yields a discarded value. A blank line fails in
            // this way too.
            const auto line = nlohmann::json::parse(text, nullptr, false);
            if (line.is_discarded() || !line.is_object()) throw BadLine{"not a JSON object"};
            if (lineNumber == 1) {
                recording.start = ReadHeader(line);
                continue;
            }
            const uint64_t frame = Whole(line, "frame");
            if (frame < 1) throw BadLine{"\"frame\" counts from 1"};
            // Equal numbers are fine, since a frame may have many lines: 5, 5, 7 passes, and a 6
            // after that is refused.
            if (frame < recording.lastFrame)
                throw BadLine{"frame " + std::to_string(frame) + " comes after frame " + std::to_string(recording.lastFrame)};
            // The end line counts too, so quiet frames at the end are kept: with the last event on
            // frame 90 and the end line on 120, the replay has 120 frames. A file without an end
            // line, as a crash leaves it, still loads and stops at the last frame that has a line.
            recording.lastFrame = frame;
            ended = !ReadEvent(line, frame, recording);
        }
    } catch (const BadLine& bad) {
        error = path + ":" + std::to_string(lineNumber) + ": " + bad.what;
        return std::nullopt;
    }
    // Without any line the loop never reached ReadHeader, so `start` was not filled.
    if (lineNumber == 0) {
        error = path + ": empty, not a recording";
        return std::nullopt;
    }
    return recording;
}

namespace recording_lines {

std::string Header(const SessionStart& start) {
    Line line;
    line["recording"] = "hideout";
    line["version"] = kVersion;
    line["scene"] = start.scene;
    line["frameTime"] = start.frameTime;
    line["screen"] = {start.screen.x, start.screen.y};
    line["developerMode"] = start.developerMode;
    line["unattended"] = start.unattended;
    // Created even when there is nothing to put in: ReadHeader demands both objects, and an empty
    // map would otherwise leave the field out.
    line["settings"] = Line::object();
    for (const auto& [key, value] : start.settings) line["settings"][key] = value;
    line["prefs"] = Line::object();
    for (const auto& [key, value] : start.prefs) {
        if (const int* i = std::get_if<int>(&value)) line["prefs"][key] = *i;
        else if (const float* f = std::get_if<float>(&value)) line["prefs"][key] = *f;
        else line["prefs"][key] = std::get<std::string>(value);
    }
    return line.dump();
}

// A frame in which nothing happened gives no lines at all. InputRecorder calls this twice for a
// frame of unusual length, once for the input and once for "dt", and ReadEvent joins the two
// again.
std::vector<std::string> Frame(uint64_t frame, const RecordedFrame& e) {
    std::vector<std::string> lines;
    for (const RecordedTouch& t : e.touches) {
        Line line = Event(frame);
        line["touch"] = t.fingerId;
        line["phase"] = kPhases[size_t(t.phase)];
        line["x"] = t.position.x;
        line["y"] = t.position.y;
        line["dx"] = t.delta.x;
        line["dy"] = t.delta.y;
        lines.push_back(line.dump());
    }
    if (e.pointer) {
        const RecordedPointer& p = *e.pointer;
        Line line = Event(frame);
        // The pointer's values are nested in an object of their own, which is where ReadEvent
        // looks for them.
        auto& pointer = line["pointer"];
        pointer["x"] = p.position.x;
        pointer["y"] = p.position.y;
        pointer["axisX"] = p.axes.x;
        pointer["axisY"] = p.axes.y;
        pointer["held"] = {p.held[0], p.held[1], p.held[2]};
        pointer["down"] = {p.down[0], p.down[1], p.down[2]};
        pointer["up"] = {p.up[0], p.up[1], p.up[2]};
        lines.push_back(line.dump());
    }
    if (e.wheel != 0.0f) {
        Line line = Event(frame);
        line["wheel"] = e.wheel;
        lines.push_back(line.dump());
    }
    for (const RecordedKey& k : e.keys) {
        Line line = Event(frame);
        line["key"] = KeyName(k.key);
        line["pressed"] = k.pressed;
        line["held"] = k.held;
        lines.push_back(line.dump());
    }
    if (e.screen) {
        Line line = Event(frame);
        line["screen"] = {e.screen->x, e.screen->y};
        lines.push_back(line.dump());
    }
    if (e.quit) {
        Line line = Event(frame);
        line["quit"] = true;
        lines.push_back(line.dump());
    }
    // This tests that a length is present, not that it is above 0, so a frame of 0 seconds is
    // written.
    if (e.frameTime) {
        Line line = Event(frame);
        line["dt"] = *e.frameTime;
        lines.push_back(line.dump());
    }
    return lines;
}

std::string Seed(uint64_t frame, uint32_t seed) {
    Line line = Event(frame);
    line["seed"] = seed;
    return line.dump();
}

std::string End(uint64_t lastFrame) {
    Line line = Event(lastFrame);
    line["end"] = true;
    return line.dump();
}

}  // namespace recording_lines

// Starts from a fresh InputState and carries over just the mouse position and the held buttons and
// keys. Presses, releases, axes and touches therefore last one frame unless this frame's events
// set them again.
InputState ReplayedInput(const InputState& previous, const RecordedFrame& e, glm::ivec2 screen) {
    InputState s;
    s.mousePosition = previous.mousePosition;
    std::copy(std::begin(previous.mouseHeld), std::end(previous.mouseHeld), std::begin(s.mouseHeld));
    std::copy(std::begin(previous.keyHeld), std::end(previous.keyHeld), std::begin(s.keyHeld));
    // Positions are stored as fractions, so they follow the screen size given: (0.25, 0.5) on 800
    // x 600 becomes (200, 300). Working in double lets the division in Capture and this product
    // come back to the same float.
    const glm::dvec2 size(screen);
    for (const RecordedTouch& t : e.touches)
        s.touches.push_back(Touch{t.fingerId, glm::vec2(t.position * size), glm::vec2(t.delta * size), t.phase});
    // The touches move the pointer first and a recorded pointer then overrides it. In the other
    // order the touches would overwrite the recorded mouse. Capture relies on this too: it calls
    // this function before it adds a pointer, to see whether the touches alone give the right
    // result.
    if (!s.touches.empty()) PointerFollowsFirstTouch(s);
    if (const auto& p = e.pointer) {
        s.mousePosition = glm::vec2(p->position * size);
        s.axisMouseX = p->axes.x;
        s.axisMouseY = p->axes.y;
        for (int b = 0; b < 3; ++b) {
            s.mouseHeld[b] = p->held[b];
            s.mouseDown[b] = p->down[b];
            s.mouseUp[b] = p->up[b];
        }
    }
    s.axisScroll = e.wheel;
    // Only keys with an event change; the others keep the held state copied above.
    for (const RecordedKey& k : e.keys) {
        s.keyDown[int(k.key)] = k.pressed;
        s.keyHeld[int(k.key)] = k.held;
    }
    return s;
}

}  // namespace engine
