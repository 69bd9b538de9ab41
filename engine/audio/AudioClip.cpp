#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool MeasureWav(AudioClip& clip) {
    SDL_AudioSpec wav;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(clip.path.c_str(), &wav, &samples, &bytes)) {
        LogError(clip.path + ": not a readable WAV file (" + SDL_GetError() + ")");
        return false;
    }
    SDL_FreeWAV(samples);
    const Uint32 frameBytes = Uint32(SDL_AUDIO_BITSIZE(wav.format) / 8) * wav.channels;
    if (wav.freq <= 0 || frameBytes == 0) {
        LogError(clip.path + ": WAV header has no sample rate or sample size");
        return false;
    }
    clip.frequency = wav.freq;
    clip.channels = wav.channels;
    clip.length = float(double(bytes / frameBytes) / wav.freq);
    return true;
}

bool MeasureOgg(AudioClip& clip) {
    OggVorbis_File file;
    if (ov_fopen(clip.path.c_str(), &file) != 0) {
        LogError(clip.path + ": not a readable Ogg Vorbis file");
        return false;
    }
    const vorbis_info* info = ov_info(&file, -1);
    const double seconds = ov_time_total(&file, -1);
    const bool ok = info && seconds >= 0.0;
    if (ok) {
        clip.frequency = int(info->rate);
        clip.channels = info->channels;
        clip.length = float(seconds);
    } else {
        LogError(clip.path + ": Ogg Vorbis stream has no length");
    }
    ov_clear(&file);
    return ok;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name, ResourceCache& cache) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->path = cache.FindFile(name, {".wav", ".ogg"});
    if (clip->path.empty()) {
        LogError("no audio clip named \"" + name + "\" (" + name + ".wav or " + name + ".ogg) under " +
                 cache.contentDir());
        return nullptr;
    }
    if (!(EndsWith(clip->path, ".ogg") ? MeasureOgg(*clip) : MeasureWav(*clip))) return nullptr;
    if (World::Exists())
        if (auto* audio = World::Current().Get<AudioSystem>()) audio->Prepare(*clip);
    return clip;
}

ENGINE_RESOURCE_LOADER(AudioClip, AudioClip::Load);

}  // namespace engine
