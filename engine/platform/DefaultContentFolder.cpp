/*
 * Chooses the content folder by trying the environment, then the program's own folder, then a path
 * fixed at build time.
 */
#include "engine/platform/DefaultContentFolder.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

std::string DefaultContentFolder() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("HIDEOUT_CONTENT_DIR"); env && *env) return env;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    // Where the link can't be read, the built-in path is used.
    if (!ec) {
        const fs::path beside = program.parent_path() / "content";
        if (fs::is_directory(beside, ec)) return beside.string();
    }
    return HIDEOUT_CONTENT_DIR;
}

}  // namespace engine
