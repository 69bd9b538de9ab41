/*
 * Keeps a list of voices, one for each started sound, and decides from game time alone whether
 * each still plays; the backend merely renders them. Play starts a sound on the backend and
 * records it, the queries compare the clip's length with the time since the start, and EndFrame
 * drops finished voices and then sends the survivors their current volume. A voice whose source is
 * gone counts as ended at once and is stopped on the backend at the next EndFrame.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Where there is no sound device the sounds still play, in game time, to nobody.
class Silence final : public AudioBackend {
public:
    void Prepare(const AudioClip&, const std::string&) override {}
    AudioVoice Start(const AudioClip&, float, bool) override { return {}; }
    void SetVolume(AudioVoice, float) override {}
    void Stop(AudioVoice) override {}
};

// Game time is a sum of frame steps; this keeps a clip of exactly N frames from lasting N + 1.
constexpr double kTimeSlack = 1e-6;

}  // namespace

AudioSystem::AudioSystem(World& world) {
    std::string error;
    backend_ = world.platform().OpenAudio(error);
    hasDevice_ = backend_ != nullptr;
    if (!hasDevice_) {
        if (!error.empty()) Log("audio: no sound device (" + error + "); playing silently");
        backend_ = std::make_unique<Silence>();
    }
}

AudioSystem::~AudioSystem() = default;

// The source and the scale go into the voice before Start, because OutputVolume reads both. The
// clip must not be null. Ids count up from 1, so an id of 0 finds no voice.
VoiceId AudioSystem::Play(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale, bool loop) {
    Voice voice;
    voice.id = nextId_++;
    voice.source = &source;
    voice.clip = std::move(clip);
    voice.volumeScale = volumeScale;
    voice.loop = loop;
    voice.startTime = Time::time;
    voice.output = backend_->Start(*voice.clip, OutputVolume(voice), loop);
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

// An id that EndFrame has already forgotten is ignored, so stopping a sound that has run out does
// not cut its tail on the device.
void AudioSystem::Stop(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    backend_->Stop(it->output);
    voices_.erase(it);
}

void AudioSystem::StopAll(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.source.get() != &source) return false;
        backend_->Stop(v.output);
        return true;
    });
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

bool AudioSystem::Audible(const Voice& v) const {
    return v.source && (v.loop || Time::time - v.startTime < double(v.clip->length) - kTimeSlack);
}

bool AudioSystem::IsPlaying(VoiceId id) const {
    const Voice* v = Find(id);
    return v && Audible(*v);
}

float AudioSystem::PlaybackTime(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v || !Audible(*v)) return 0.0f;
    const double elapsed = Time::time - v->startTime;
    // A looping two-second clip started 5 s ago gives 1 s. A looping clip of zero length skips
    // fmod, which would yield NaN.
    return float(v->loop && v->clip->length > 0.0f ? std::fmod(elapsed, double(v->clip->length)) : elapsed);
}

void AudioSystem::Prepare(const AudioClip& clip, const std::string& bytes) { backend_->Prepare(clip, bytes); }

float AudioSystem::OutputVolume(const Voice& v) const {
    const AudioSource* source = v.source.get();
    if (!source) return 0.0f;
    // Listener and source are held to 0..1 but the scale has only a floor: 0.5, 2.0 and 1.5 give
    // 0.5 × 1 × 1.5 = 0.75, and a scale of 2 at full volumes gives 2.
    return std::clamp(AudioListener::volume, 0.0f, 1.0f) * std::clamp(source->volume, 0.0f, 1.0f) *
           std::max(v.volumeScale, 0.0f);
}

std::vector<AudioSystem::PlayingSound> AudioSystem::playing() const {
    std::vector<PlayingSound> out;
    for (const Voice& v : voices_)
        if (Audible(v)) out.push_back({v.clip->name, OutputVolume(v), v.loop});
    return out;
}

void AudioSystem::EndFrame() {
    std::erase_if(voices_, [&](const Voice& v) {
        if (!v.source) {
            backend_->Stop(v.output);
            return true;
        }
        // An ended sound is left to finish on the device: the mixer runs a little behind game time.
        return !Audible(v);
    });
    for (const Voice& v : voices_) backend_->SetVolume(v.output, OutputVolume(v));
}

ENGINE_SUBSYSTEM(AudioSystem, 40);

}  // namespace engine
