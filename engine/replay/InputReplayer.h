#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/replay/Recording.h"

namespace engine {

/// Hands a recording back to the game frame by frame: the input each frame had, the screen
/// size, the quit, and the seeds of the random draws in their order. Notes the first place where
/// the game asks for a draw the recording doesn't have there: from then on it is another session.
class InputReplayer {
public:
    explicit InputReplayer(Recording recording);

    /// `frame`'s input (counted from 1) in place of the backend's.
    InputState InputFor(uint64_t frame);
    /// The screen size the recorded session had on the last frame fed.
    glm::ivec2 screen() const { return screen_; }
    bool Quits(uint64_t frame) const;
    /// The seed of the next recorded draw; none once they are all used.
    std::optional<uint32_t> Seed(uint64_t frame);
    /// How long `frame` lasted in the recorded session.
    float FrameTime(uint64_t frame) const;
    uint64_t lastFrame() const { return recording_.lastFrame; }
    const SessionStart& start() const { return recording_.start; }
    const std::string& path() const { return recording_.path; }
    /// Empty while the game has drawn just what the recording holds; else the first difference.
    std::string Divergence() const;

private:
    const RecordedFrame* Find(uint64_t frame) const;

    Recording recording_;
    InputState previous_;
    glm::ivec2 screen_;
    size_t nextSeed_ = 0;
    std::string divergence_;
};

}  // namespace engine
