#pragma once
#include <cstdint>
#include <string>

namespace engine {

class AudioClip;

/// A sound started on a backend. The serial tells a later sound on the same mixer channel apart.
struct AudioVoice {
    int channel = -1;
    uint32_t serial = 0;
};

/// Where sound goes: the sound device, or nowhere. Which sounds are playing is decided by
/// AudioSystem in game time, so every backend behaves alike; a backend only renders them.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Decodes `clip` from its file's `bytes` when it is loaded, so loading a scene takes the cost
    /// rather than a frame. A clip that was never prepared plays silently.
    virtual void Prepare(const AudioClip& clip, const std::string& bytes) = 0;
    virtual AudioVoice Start(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    /// Decoded sounds held, counted so that a long run can show they do not pile up.
    virtual size_t preparedCount() const { return 0; }
};

}  // namespace engine
