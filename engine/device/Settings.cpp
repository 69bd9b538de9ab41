/*
 * Keeps settings as text in one process-wide map keyed by dotted names. Load refills the map from
 * the JSON file and then the overrides; the getters try the environment first, then the map, then
 * the caller's fallback. GetFloat and GetBool parse the text on each read, so a bad value is
 * logged every time it is asked for.
 */
#include "engine/device/Settings.h"

#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/ContentJson.h"

namespace engine {
namespace {

std::map<std::string, std::string>& Values() {
    static std::map<std::string, std::string> values;
    return values;
}

void Flatten(const nlohmann::json& j, const std::string& prefix, const std::string& file) {
    for (const auto& [key, value] : j.items()) {
        // Nested keys join with dots: {"a":{"b":1.5}} is stored as "a.b" with the text "1.5".
        const std::string name = prefix.empty() ? key : prefix + "." + key;
        if (value.is_object()) Flatten(value, name, file);
        else if (value.is_string()) Values()[name] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean()) Values()[name] = value.dump();
        else if (value.is_array()) Values()[name] = value.dump();
        else LogError(file + ": field '" + name + "': expected a text, number or true/false");
    }
}

std::string EnvName(const std::string& key) {
    std::string env = "HIDEOUT_";
    // "a.b" becomes "HIDEOUT_A_B"; the cast matters because toupper is undefined for negative char
    // values.
    for (char c : key) env += c == '.' ? '_' : char(std::toupper(static_cast<unsigned char>(c)));
    return env;
}

}  // namespace

void Settings::Load(const ContentFiles& content, const std::string& file,
                    const std::map<std::string, std::string>& overrides) {
    Values().clear();
    const ContentJson read = ReadContentJson(content, file);
    if (read) {
        const auto& j = read.root;
        if (j.is_discarded() || !j.is_object()) LogError(file + ": not a JSON object; using built-in settings");
        else Flatten(j, "", file);
    } else if (!read.missing) {
        LogError(read.error + "; using built-in settings");
    }
    // Runs last so that overrides replace the file's values, and still apply when the file is
    // missing or malformed.
    for (const auto& [key, value] : overrides) Values()[key] = value;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    // A variable that is set but empty counts as unset and falls through to the map.
    if (const char* env = std::getenv(EnvName(key).c_str()); env && *env) return env;
    auto it = Values().find(key);
    return it == Values().end() ? fallback : it->second;
}

float Settings::GetFloat(const std::string& key, float fallback) {
    const std::string v = GetString(key);
    if (v.empty()) return fallback;
    char* end = nullptr;
    const float f = std::strtof(v.c_str(), &end);
    // The whole text must be a number: "1.5s" stops at the "s" and gives the fallback.
    if (end == v.c_str() || *end != '\0') {
        LogError("setting '" + key + "': \"" + v + "\" is not a number");
        return fallback;
    }
    return f;
}

bool Settings::GetBool(const std::string& key, bool fallback) {
    const std::string v = GetString(key);
    if (v.empty()) return fallback;
    if (v == "true" || v == "1") return true;
    if (v == "false" || v == "0") return false;
    LogError("setting '" + key + "': \"" + v + "\" is not true or false");
    return fallback;
}

}  // namespace engine
