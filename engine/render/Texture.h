#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// RGBA8 image, rows from the top; uv (0,0) samples its bottom-left corner. Backends key their
/// GPU copy by (`Id()`, `version`): bump `version` after changing the pixels. A copy gets its own
/// id, and assigning to a texture bumps its version.
class Texture {
public:
    Texture();
    Texture(int w, int h, std::vector<uint8_t> pixels);
    Texture(const Texture& other);
    Texture(Texture&& other) noexcept;
    Texture& operator=(const Texture& other);
    Texture& operator=(Texture&& other) noexcept;

    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    uint32_t version = 0;

    uint64_t Id() const { return id_; }

private:
    uint64_t id_;
};

}  // namespace engine
