#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/replay/Recording.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class InputRecorder;
class InputReplayer;
class World;
struct WorldOptions;

/// Records a play session, or plays one back, at the point where input enters the frame: right
/// after the input backend (and any script) filled it, before physics and the UI read it.
/// Frames are counted from the first one after Record or Replay. Idle until one is called.
class ReplaySystem final : public Subsystem {
public:
    explicit ReplaySystem(World& world);
    ~ReplaySystem() override;

    /// Loads `scene` and records from then on into `path`. False, with the reason logged, if the
    /// file can't be written or the scene can't be built.
    bool Record(const std::string& path, int scene);
    /// Writes the end line; the destructor does it too.
    void StopRecording();

    /// Sets the world up as the recorded session began (stored preferences, screen, seeds) and
    /// loads its scene; the world must have been made with ReplayOptions. A data folder that
    /// already holds other preferences is refused: the session would go otherwise. False, with
    /// the reason logged, if it can't start.
    bool Replay(Recording recording);
    bool replaying() const { return replayer_ != nullptr; }
    /// The length the coming frame must have, as it had in the recorded session.
    float ComingFrameTime() const;
    /// Every recorded frame has run.
    bool ReplayDone() const;
    uint64_t framesRun() const;
    /// Once the replay is done: empty if the game drew just the random numbers the recording
    /// holds, else where it went another way.
    std::string Divergence() const;

    void BeginFrame() override;
    void EndFrame() override;

private:
    World& world_;
    uint64_t firstFrame_ = 0;  // Time::frameCount before the session's first frame
    std::unique_ptr<InputRecorder> recorder_;
    std::unique_ptr<InputReplayer> replayer_;
};

/// `base` with what a replay of a session that began as `start` must share with it.
WorldOptions ReplayOptions(const SessionStart& start, WorldOptions base);

}  // namespace engine
