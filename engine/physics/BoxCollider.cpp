/*
 * Gives a collider its box: world bounds computed from the transform, and a Bullet shape built
 * from the scaled size.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/BulletConversions.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void BoxCollider::Reflect(Reflection<BoxCollider>& r) { r.Base<Collider>().Field("size", &BoxCollider::size); }
ENGINE_REFLECT(BoxCollider);

Bounds BoxCollider::bounds() const {
    const glm::mat4& m = transform().localToWorldMatrix();
    const glm::vec3 half = size * 0.5f;
    Bounds b;
    b.center = glm::vec3(m * glm::vec4(center, 1.0f));
    // Absolute values give the reach of the farthest corner: half sizes 1 and 2 turned 45 degrees
    // about z reach 0.707 * (1 + 2), about 2.12, along x and y.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) b.extents[row] += std::abs(m[col][row]) * std::abs(half[col]);
    return b;
}

// The shape is centred on its own origin; center isn't part of it.
std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const glm::vec3& worldScale) const {
    // A flat box still needs some thickness for the contact solver.
    const glm::vec3 half = glm::max(glm::abs(size * worldScale) * 0.5f, glm::vec3(1e-4f));
    return std::make_unique<btBoxShape>(ToBt(half));
}

}  // namespace engine
