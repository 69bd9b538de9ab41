/*
 * Turns a sprite into one quad of the frame and computes the box used to cull it. Both work from
 * the sprite's world size and pivot, and both split on billboard: a fixed sprite goes through the
 * object's full matrix, a billboard takes only its position and scale. Without a sprite nothing is
 * drawn and the box is empty.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SpriteRenderer::Reflect(Reflection<SpriteRenderer>& r) {
    r.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("billboard", &SpriteRenderer::billboard);
}
ENGINE_REFLECT(SpriteRenderer);

glm::vec2 SpriteRenderer::ScaledSize() const {
    return sprite ? sprite->worldSize() * glm::vec2(transform().lossyScale()) : glm::vec2(0.0f);
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Bounds(transform().position(), glm::vec3(0.0f));
    if (billboard) {
        // It may face any way: the sphere around its corners, whatever the pivot.
        const glm::vec2 size = ScaledSize();
        // For size (2, 1) and pivot (0, 0) the offset is (1, 0.5); the farthest corner is then at
        // (2, 1), and the diameter about 4.47.
        const glm::vec2 offset = glm::abs((glm::vec2(0.5f) - sprite->pivot) * size);
        return Bounds(transform().position(), glm::vec3(2.0f * glm::length(offset + 0.5f * size)));
    }
    const glm::vec2 size = sprite->worldSize();
    const glm::vec2 low = -sprite->pivot * size, high = low + size;
    const glm::mat4& model = transform().localToWorldMatrix();
    // Starts as a point on the first corner and grows over the other three, so a rotated sprite
    // still gets a box that encloses it.
    Bounds b(glm::vec3(model * glm::vec4(low, 0.0f, 1.0f)), glm::vec3(0.0f));
    for (const glm::vec2 corner : {glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)})
        b.Encapsulate(glm::vec3(model * glm::vec4(corner, 0.0f, 1.0f)));
    return b;
}

void SpriteRenderer::AddDraws(FrameData& frame, const Camera& camera) const {
    if (!sprite) return;
    FrameData::Quad quad;
    quad.texture = sprite->texture.get();
    quad.color = color * tint();
    quad.billboard = billboard;
    // The quad is centred on its origin: move it so that the pivot lands on the object.
    const glm::vec2 centreFromPivot = (glm::vec2(0.5f) - sprite->pivot) * sprite->worldSize();
    if (billboard) {
        // A billboard has no model matrix set, so the scale goes into its size here. The other
        // branch leaves the size unscaled because its matrix already scales.
        quad.size = ScaledSize();
        const glm::vec2 offset = centreFromPivot * glm::vec2(transform().lossyScale());
        const Transform& eye = camera.transform();
        quad.position = transform().position() + eye.right() * offset.x + eye.up() * offset.y;
    } else {
        quad.size = sprite->worldSize();
        quad.model = glm::translate(transform().localToWorldMatrix(), glm::vec3(centreFromPivot, 0.0f));
    }
    frame.quads.push_back(quad);
}

}  // namespace engine
