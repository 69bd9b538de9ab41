#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

/// A picture cut from a texture, as drawn by sprite renderers, particles and UI images.
/// Loaded by name from "<name>.png" under the content folder (the whole image, pivot in the
/// middle); the texture is shared with everything else that loads that image.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0.0f};        // x, y, width, height in texture pixels from its bottom-left
    glm::vec2 pivot{0.5f};       // in the rect: (0, 0) bottom-left, (1, 1) top-right
    float pixelsPerUnit = 100.0f;

    /// The whole of `texture`.
    static std::shared_ptr<Sprite> Whole(std::string name, std::shared_ptr<Texture> texture);
    /// The rect in texture coordinates: min u, min v, max u, max v.
    glm::vec4 uvRect() const;
    /// Width and height in world units.
    glm::vec2 worldSize() const { return glm::vec2(rect.z, rect.w) / pixelsPerUnit; }
};

}  // namespace engine
