#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// Reads an image file (PNG and the other formats SDL_image knows) as an RGBA8 texture named
/// `name`. Null, with the reason in `error`, when the file can't be read.
std::shared_ptr<Texture> LoadTextureFile(const std::string& path, const std::string& name, std::string& error);

}  // namespace engine
