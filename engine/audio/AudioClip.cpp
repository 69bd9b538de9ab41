/*
 * Turns a clip name into an AudioClip with its length, sample rate and channel count. Load finds
 * the file, reads it whole into memory and lets MeasureOgg or MeasureWav fill in the facts. Only a
 * clip that measured well goes on to the AudioSystem with its bytes, which the clip itself does
 * not keep.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/ContentFiles.h"
#include "engine/scene/ContentFile.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The size check comes first because the subtraction would wrap around for a string shorter than
// the suffix.
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool MeasureWav(AudioClip& clip, const ContentFile& file) {
    SDL_AudioSpec wav;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    // The 1 makes SDL close the memory stream itself, on failure too.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.bytes.data(), int(file.bytes.size())), 1, &wav, &samples, &bytes)) {
        LogError(clip.path + ": not a readable WAV file (" + SDL_GetError() + ")");
        return false;
    }
    SDL_FreeWAV(samples);
    // A frame is one sample for every channel: 16-bit stereo takes 4 bytes, so 176400 bytes at
    // 44100 Hz are 44100 frames, or 1 second. A zero here would break the division below, hence
    // the check.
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

// The Ogg reader pulls its bytes through these, from the file already in memory.
const ov_callbacks kFromRWops{
    [](void* into, size_t size, size_t count, void* rw) { return SDL_RWread(static_cast<SDL_RWops*>(rw), into, size, count); },
    [](void* rw, ogg_int64_t offset, int whence) { return SDL_RWseek(static_cast<SDL_RWops*>(rw), offset, whence) < 0 ? -1 : 0; },
    [](void* rw) { return SDL_RWclose(static_cast<SDL_RWops*>(rw)); },
    [](void* rw) { return long(SDL_RWtell(static_cast<SDL_RWops*>(rw))); },
};

// The stream reads straight from the file's bytes without copying them, so they must stay alive
// until ov_clear, which also closes the stream through the callbacks.
bool MeasureOgg(AudioClip& clip, const ContentFile& file) {
    SDL_RWops* source = SDL_RWFromConstMem(file.bytes.data(), int(file.bytes.size()));
    OggVorbis_File ogg;
    if (ov_open_callbacks(source, &ogg, nullptr, 0, kFromRWops) != 0) {
        SDL_RWclose(source);  // the reader owns it only once it has opened
        LogError(clip.path + ": not a readable Ogg Vorbis file");
        return false;
    }
    const vorbis_info* info = ov_info(&ogg, -1);
    // The -1 asks for the total over all logical streams; an error comes back as a negative
    // number, which the check below rejects.
    const double seconds = ov_time_total(&ogg, -1);
    const bool ok = info && seconds >= 0.0;
    if (ok) {
        clip.frequency = int(info->rate);
        clip.channels = info->channels;
        clip.length = float(seconds);
    } else {
        LogError(clip.path + ": Ogg Vorbis stream has no length");
    }
    ov_clear(&ogg);
    return ok;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name, ResourceCache& cache) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->path = cache.FindFile(name, {".wav", ".ogg"});
    if (clip->path.empty()) {
        LogError("no audio clip named \"" + name + "\" (" + name + ".wav or " + name + ".ogg) under " +
                 cache.content().where());
        return nullptr;
    }
    const ContentFile file = cache.content().Read(clip->path);
    if (!file) {
        LogError(file.error);
        return nullptr;
    }
    if (!(EndsWith(clip->path, ".ogg") ? MeasureOgg(*clip, file) : MeasureWav(*clip, file))) return nullptr;
    // A clip can be loaded with no World or audio system, and then only its facts are filled in.
    // Preparing happens here because the bytes go away when Load returns.
    if (World::Exists())
        if (auto* audio = World::Current().Get<AudioSystem>()) audio->Prepare(*clip, file.bytes);
    return clip;
}

ENGINE_RESOURCE_LOADER(AudioClip, AudioClip::Load);

}  // namespace engine
