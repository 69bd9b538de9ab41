#include "engine/platform/FolderContent.h"
#include "engine/platform/Platform.h"

namespace engine {

std::unique_ptr<Platform> MakePlatform(bool headless, const std::string& contentDir) {
    auto content = std::make_unique<FolderContent>(contentDir);
    return headless ? MakeNullPlatform(std::move(content)) : MakeSdlPlatform(std::move(content));
}

}  // namespace engine
