#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Input.h"

namespace engine {

/// How a recorded session began: what a replay sets up the same way before its first frame.
struct SessionStart {
    int scene = 0;
    float frameTime = 1.0f / 60.0f;  // the length of every frame that records none of its own
    glm::ivec2 screen{1080, 1920};
    bool developerMode = false;
    bool unattended = true;
    std::map<std::string, std::string> settings;
    std::map<std::string, std::variant<int, float, std::string>> prefs;
};

/// A touch with its position and motion as fractions of the screen, kept in double so that
/// scaling back to pixels gives the very float that was recorded.
struct RecordedTouch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::dvec2 position{0.0};
    glm::dvec2 delta{0.0};
};

/// The mouse side of a frame, recorded only where it is not what the touches imply.
struct RecordedPointer {
    glm::dvec2 position{0.0};  // fraction of the screen
    glm::vec2 axes{0.0f};      // "Mouse X", "Mouse Y"
    bool held[3] = {}, down[3] = {}, up[3] = {};
};

struct RecordedKey {
    Key key = Key::Escape;
    bool pressed = false;  // went down this frame
    bool held = false;
};

/// What one frame received. Frames are counted from 1, the first frame of the session.
struct RecordedFrame {
    std::vector<RecordedTouch> touches;
    std::optional<RecordedPointer> pointer;
    float wheel = 0.0f;
    std::vector<RecordedKey> keys;
    std::optional<glm::ivec2> screen;
    bool quit = false;
    std::optional<float> frameTime;
};

struct RecordedSeed {
    uint64_t frame = 0;
    uint32_t seed = 0;
};

/// A play session as a JSON-lines file: a header line with the SessionStart, then one line per
/// event with the frame it arrived on, in frame order, and an end line.
struct Recording {
    std::string path;
    SessionStart start;
    std::map<uint64_t, RecordedFrame> frames;
    std::vector<RecordedSeed> seeds;  // in draw order
    uint64_t lastFrame = 0;
};

/// Reads a recording. A file that can't be read, or a bad line, gives std::nullopt and
/// `error` = "FILE:LINE: what is wrong".
std::optional<Recording> LoadRecording(const std::string& path, std::string& error);

/// The lines of a recording file, as LoadRecording reads them.
namespace recording_lines {
std::string Header(const SessionStart& start);
/// Every event of `frame`, one line each.
std::vector<std::string> Frame(uint64_t frame, const RecordedFrame& events);
std::string Seed(uint64_t frame, uint32_t seed);
std::string End(uint64_t lastFrame);
}  // namespace recording_lines

/// The input a replay hands the game: what lasts from `previous` (held buttons and keys, the
/// pointer position), with `events` on top, positions scaled to `screen`.
InputState ReplayedInput(const InputState& previous, const RecordedFrame& events, glm::ivec2 screen);

}  // namespace engine
