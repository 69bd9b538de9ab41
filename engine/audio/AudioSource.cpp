/*
 * Plays clips for a scene object by passing requests to the World's AudioSystem. The source
 * remembers only the voice started by Play, in voice_, where 0 stands for none; isPlaying and time
 * ask about that voice alone. Enabling can start the clip, and disabling stops the source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

AudioSystem* Audio() { return World::Current().Get<AudioSystem>(); }

Routine DestroyAfter(SceneObject* object, float seconds) {
    co_await WaitSeconds{seconds};
    Destroy(object);
}

}  // namespace

void AudioSource::Reflect(Reflection<AudioSource>& r) {
    r.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
}
ENGINE_REFLECT(AudioSource);

// A null clip and a World without audio are refused silently, a disabled source with an error.
// After true, callers may use Audio() without a null check.
bool AudioSource::CanPlay(const std::shared_ptr<AudioClip>& what) const {
    if (!what) return false;
    if (!isActiveAndEnabled()) {
        LogError("audio: cannot play \"" + what->name + "\" on " + name() + ": the source is disabled");
        return false;
    }
    return Audio() != nullptr;
}

void AudioSource::Play() {
    if (!CanPlay(clip)) return;
    // Ends the previous voice first, so a repeated Play restarts the clip instead of layering it.
    Audio()->Stop(voice_);
    voice_ = Audio()->Play(*this, clip, 1.0f, loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!CanPlay(oneShot)) return;
    // The voice is not stored, so one-shots overlap freely and leave voice_ alone.
    Audio()->Play(*this, oneShot, volumeScale, false);
}

void AudioSource::Stop() {
    if (auto* audio = Audio()) audio->StopAll(*this);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    auto* audio = Audio();
    return audio && audio->IsPlaying(voice_);
}

float AudioSource::time() const {
    auto* audio = Audio();
    return audio ? audio->PlaybackTime(voice_) : 0.0f;
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, glm::vec3 position, float volume) {
    if (!clip) return;
    SceneObject* object = CreateObject("One shot audio");
    object->transform().SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    source->Play();
    // The temporary object removes itself after the clip's length, even if Play was refused.
    source->StartRoutine(DestroyAfter(object, clip->length));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
