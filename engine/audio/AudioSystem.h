#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class AudioClip;
class AudioSource;
class World;

using VoiceId = uint64_t;

/// Plays audio sources' clips. A sound plays for its clip's length of game time (for ever when
/// looping) whichever backend renders it, so game logic and tests see the same thing with a
/// sound device or without one. Headless worlds, and machines where the device won't open,
/// play silently.
class AudioSystem final : public Subsystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    VoiceId Play(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale, bool loop);
    void Stop(VoiceId voice);
    void StopAll(const AudioSource& source);
    bool IsPlaying(VoiceId voice) const;
    /// Seconds into the clip; 0 once the sound has ended.
    float PlaybackTime(VoiceId voice) const;
    void Prepare(const AudioClip& clip, const std::string& bytes);
    /// Decoded sounds the device holds.
    size_t preparedCount() const { return backend_->preparedCount(); }

    /// True when sound reaches a device (SDL_mixer), false when playing silently.
    bool hasSoundDevice() const { return hasDevice_; }

    /// What can be heard right now, in the order it started.
    struct PlayingSound {
        std::string clip;
        float volume = 0.0f;  // listener × source × one-shot scale
        bool loop = false;
    };
    std::vector<PlayingSound> playing() const;

    /// Forgets ended sounds and passes volume changes (ducking, the sound toggle) to the backend.
    void EndFrame() override;

private:
    struct Voice {
        VoiceId id = 0;
        Ref<AudioSource> source;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.0f;
        bool loop = false;
        double startTime = 0.0;
        AudioVoice output;
    };
    const Voice* Find(VoiceId id) const;
    bool Audible(const Voice& voice) const;
    float OutputVolume(const Voice& voice) const;

    std::unique_ptr<AudioBackend> backend_;
    bool hasDevice_ = false;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
};

}  // namespace engine
