#pragma once
#include <map>
#include <string>

namespace engine {

class ContentFiles;

/// The implementer's settings: content/settings.json, each overridable by an environment variable
/// HIDEOUT_<KEY> (key upper-cased, dots as underscores) or a command-line `--set key=value`.
class Settings {
public:
    /// Reads the settings file from the content; a malformed one is reported (file and field)
    /// and ignored.
    static void Load(const ContentFiles& content, const std::string& file,
                     const std::map<std::string, std::string>& overrides);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static float GetFloat(const std::string& key, float fallback);
    static bool GetBool(const std::string& key, bool fallback);
};

}  // namespace engine
