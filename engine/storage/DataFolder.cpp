/*
 * Picks the data folder from an ordered list of sources, where the first usable one wins, and
 * creates it along with any missing parents.
 */
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/log/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one both come back as an empty string, so callers need a single
// test.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder() {
    if (std::string home = Env("HOME"); !home.empty()) return home;
    // Without HOME the user database is asked, and the current directory is the last resort.
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : ".";
}

std::string ChooseDataFolder(const std::string& fromFlag) {
    if (!fromFlag.empty()) return fromFlag;
    if (std::string fromEnv = Env("HIDEOUT_DATA_DIR"); !fromEnv.empty()) return fromEnv;
    // The XDG base-directory rules ignore a relative XDG_DATA_HOME.
    if (const fs::path xdg = Env("XDG_DATA_HOME"); xdg.is_absolute()) return (xdg / "hideout").string();
    return (fs::path(HomeFolder()) / ".local" / "share" / "hideout").string();
}

}  // namespace

std::string ResolveDataFolder(const std::string& fromFlag) {
    const std::string folder = ChooseDataFolder(fromFlag);
    std::error_code error;
    fs::create_directories(folder, error);
    // The path is returned even when creation fails, so callers cannot take it as proof that the
    // folder exists.
    if (error) LogError("cannot create the data folder " + folder + ": " + error.message());
    return folder;
}

std::string PrefsPathIn(const std::string& folder) { return (fs::path(folder) / "prefs.sqlite").string(); }

}  // namespace engine
