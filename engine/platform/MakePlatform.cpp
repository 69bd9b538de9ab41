/*
 * Picks the null platform at run time and the browser's or SDL's at compile time; whichever is
 * built takes ownership of the folder content.
 */
#include "engine/platform/FolderContent.h"
#include "engine/platform/Platform.h"

namespace engine {

std::unique_ptr<Platform> MakePlatform(bool headless, const std::string& contentDir) {
    auto content = std::make_unique<FolderContent>(contentDir);
    if (headless) return MakeNullPlatform(std::move(content));
#if defined(__EMSCRIPTEN__)
    return MakeWebPlatform(std::move(content));
#else
    return MakeSdlPlatform(std::move(content));
#endif
}

}  // namespace engine
