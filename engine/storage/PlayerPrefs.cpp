/*
 * Forwards every call to the current world's preference store and holds no values itself, so what
 * is read or written depends on which world is current.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"

namespace engine {

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    // The default also comes back when the key holds another type: after SetFloat stores 1.5,
    // GetInt with a default of 7 returns 7.
    return World::Current().Prefs().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return World::Current().Prefs().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return World::Current().Prefs().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { World::Current().Prefs().SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { World::Current().Prefs().SetFloat(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    World::Current().Prefs().SetString(key, value);
}

}  // namespace engine
