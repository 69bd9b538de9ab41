#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// Images wider or taller than this are refused: on a phone even this is a lot of memory.
constexpr uint32_t kMaxTextureSide = 4096;

class ContentFiles;

/// Reads a PNG content file as an RGBA8 texture named `name`. Null, with the reason in `error`
/// (naming the file), when the file can't be read or is larger than kMaxTextureSide.
std::shared_ptr<Texture> LoadTextureFile(const ContentFiles& content, const std::string& path, const std::string& name,
                                         std::string& error);

}  // namespace engine
