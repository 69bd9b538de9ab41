#pragma once
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/replay/Recording.h"

namespace engine {

/// Writes a session into a recording file as it happens: each frame's input exactly as the game
/// consumed it, the seed of each random draw, and every frame length that isn't the usual one.
/// Each frame reaches the file when it ends, so a crash keeps all frames before it.
class InputRecorder {
public:
    /// Null (and `error` set) if `path` can't be written.
    static std::unique_ptr<InputRecorder> Open(const std::string& path, const SessionStart& start, std::string& error);

    /// The input of `frame` (counted from 1) after the backend and any script filled it.
    void Capture(uint64_t frame, const InputState& state, glm::ivec2 screen, bool quitRequested);
    void Seed(uint64_t frame, uint32_t seed);
    /// The frame is over: its length, then everything it received, to the file. False once the
    /// file can't be written any more.
    bool EndFrame(uint64_t frame, float frameTime);
    /// The end line, after which nothing is written.
    void Close(uint64_t lastFrame);

    const std::string& path() const { return path_; }

private:
    InputRecorder(std::string path, const SessionStart& start);
    void Write(const std::string& line);

    std::string path_;
    std::ofstream out_;
    SessionStart start_;
    InputState previous_;
    glm::ivec2 screen_;
    bool quitSeen_ = false;
    bool closed_ = false;
};

}  // namespace engine
