#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

/// Sound through SDL_mixer: one mixer channel per playing sound, decoded clips kept by content path.
class SdlAudio final : public AudioBackend {
public:
    /// Opens the default sound device; null, with SDL's reason in `error`, when it can't.
    static std::unique_ptr<SdlAudio> Open(std::string& error);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Prepare(const AudioClip& clip, const std::string& bytes) override;
    AudioVoice Start(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(AudioVoice voice, float volume) override;
    void Stop(AudioVoice voice) override;
    size_t preparedCount() const override { return chunks_.size(); }

private:
    SdlAudio();
    bool Owns(AudioVoice voice) const;

    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by path; null when it can't be decoded
    std::vector<uint32_t> channelSerial_;                 // the sound last started on each channel
    uint32_t nextSerial_ = 1;
};

}  // namespace engine
