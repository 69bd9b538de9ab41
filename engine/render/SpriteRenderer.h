#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite in the world, unlit and alpha-blended: in its object's XY plane, readable from
/// a camera looking along the object's +z, or always facing the camera with `billboard`. Its
/// size is the sprite's (pixels over pixels per unit) times the object's scale.
class SpriteRenderer : public Renderer {
public:
    static void Reflect(Reflection<SpriteRenderer>& r);

    std::shared_ptr<Sprite> sprite;
    glm::vec4 color{1.0f};
    bool billboard = false;

    Bounds bounds() const override;
    void AddDraws(FrameData& frame, const Camera& camera) const override;

private:
    glm::vec2 ScaledSize() const;
};

}  // namespace engine
