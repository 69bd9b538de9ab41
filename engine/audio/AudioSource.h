#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Reflection.h"

namespace engine {

class AudioClip;

/// Plays a clip, optionally looping, at its own volume (scaled by AudioListener::volume).
/// Volume changes apply to a sound already playing; `loop` is read when it starts.
class AudioSource : public Behaviour {
public:
    static void Reflect(Reflection<AudioSource>& r);

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
    bool playOnAwake = true;  // play `clip` whenever the source becomes enabled

    /// Plays `clip` from the start, replacing what this source was playing (its one-shots go on).
    void Play();
    /// Plays `oneShot` once over whatever this source plays, at volume × volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    /// Stops the clip and the one-shots.
    void Stop();
    /// Whether `clip` started by Play is still sounding (one-shots don't count).
    bool isPlaying() const;
    /// Seconds into the playing clip; 0 when stopped.
    float time() const;

    /// Plays `clip` once from a temporary object at `position`, removed when the clip has ended.
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, glm::vec3 position, float volume = 1.0f);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay(const std::shared_ptr<AudioClip>& what) const;

    VoiceId voice_ = 0;
};

}  // namespace engine
