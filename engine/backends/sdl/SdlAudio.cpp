#include "engine/backends/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#if !defined(__EMSCRIPTEN__)
#include <alsa/asoundlib.h>
#endif

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Music, a level-end sound, a few clicks and coins at once, with room to spare.
constexpr int kChannels = 32;

#if !defined(__EMSCRIPTEN__)
// ALSA writes a screenful to stderr when there is no sound card; the one line we log says it all.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

int MixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& error) {
#if !defined(__EMSCRIPTEN__)
    snd_lib_error_set_handler(QuietAlsa);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::SdlAudio() : channelSerial_(kChannels, 0) {}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Prepare(const AudioClip& clip, const std::string& bytes) {
    if (chunks_.count(clip.path)) return;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!chunk) LogError(clip.path + ": cannot be decoded for playback (" + Mix_GetError() + "); it stays silent");
    chunks_[clip.path] = chunk;
}

AudioVoice SdlAudio::Start(const AudioClip& clip, float volume, bool loop) {
    const auto it = chunks_.find(clip.path);
    Mix_Chunk* chunk = it == chunks_.end() ? nullptr : it->second;
    const int channel = chunk ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return {};  // undecodable, or every channel busy: this sound is dropped
    // The volume goes on before the sound starts, so its first samples are not too loud.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return {};
    channelSerial_[size_t(channel)] = nextSerial_;
    return {channel, nextSerial_++};
}

bool SdlAudio::Owns(AudioVoice voice) const {
    return voice.channel >= 0 && voice.channel < kChannels && channelSerial_[size_t(voice.channel)] == voice.serial;
}

void SdlAudio::SetVolume(AudioVoice voice, float volume) {
    if (Owns(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

void SdlAudio::Stop(AudioVoice voice) {
    if (Owns(voice)) Mix_HaltChannel(voice.channel);
}

}  // namespace engine
