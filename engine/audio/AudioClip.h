#pragma once
#include <memory>
#include <string>

namespace engine {

class ResourceCache;

/// A sound loaded by name from content/ ("win" → sounds/win.wav or win.ogg). Only its facts are
/// kept here; the sound backend decodes the samples it plays.
class AudioClip {
public:
    std::string name;
    std::string path;
    float length = 0.0f;  // seconds
    int frequency = 0;    // samples per second
    int channels = 0;

    /// The loader behind `Resources::Load<AudioClip>(name)`: null, with one error line naming the
    /// file, when there is no such clip or it is not a readable WAV or Ogg Vorbis file.
    static std::shared_ptr<AudioClip> Load(const std::string& name, ResourceCache& cache);
};

}  // namespace engine
