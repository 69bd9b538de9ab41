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
/// Decodes PNG `bytes` as an RGBA8 texture named `name`, refusing images wider or taller than
/// `maxSide` before any pixel is allocated. Null, with the reason in `error` (starting with
/// `label`), when they are not a PNG image of that size.
std::shared_ptr<Texture> DecodePngTexture(const std::string& bytes, const std::string& label, const std::string& name,
                                          uint32_t maxSide, std::string& error);

std::shared_ptr<Texture> LoadTextureFile(const ContentFiles& content, const std::string& path, const std::string& name,
                                         std::string& error);

}  // namespace engine
