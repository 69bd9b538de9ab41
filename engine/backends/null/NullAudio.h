#pragma once
#include "engine/audio/AudioBackend.h"

namespace engine {

/// Silence, for headless worlds and machines without a sound device.
class NullAudio final : public AudioBackend {
public:
    void Prepare(const AudioClip&) override {}
    AudioVoice Start(const AudioClip&, float, bool) override { return {}; }
    void SetVolume(AudioVoice, float) override {}
    void Stop(AudioVoice) override {}
};

}  // namespace engine
