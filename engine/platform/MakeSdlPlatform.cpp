/*
 * Joins the caller's content with a new HTTP client in an SDL platform.
 */
#include "engine/platform/SdlPlatform.h"

namespace engine {

std::unique_ptr<Platform> MakeSdlPlatform(std::unique_ptr<ContentFiles> content) {
    return std::make_unique<SdlPlatform>(std::move(content), MakeHttpClient());
}

}  // namespace engine
