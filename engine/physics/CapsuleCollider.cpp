/*
 * Sizes a capsule in world units and derives both its bounds and its Bullet shape from that one
 * result, so the two agree on radius, length and axis.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void CapsuleCollider::Reflect(Reflection<CapsuleCollider>& r) {
    r.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}
ENGINE_REFLECT(CapsuleCollider);

// Out-of-range directions go to the nearest axis, so indexing by the result stays within the
// vector.
int CapsuleCollider::axis() const { return std::clamp(direction, 0, 2); }

CapsuleCollider::WorldSize CapsuleCollider::worldSize(const glm::vec3& worldScale) const {
    const int a = axis();
    const glm::vec3 s = glm::abs(worldScale);
    // The remainders pick the two other axes: for y (1) they are z (2) and x (0).
    const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    const float r = std::max(std::abs(radius) * across, 1e-4f);
    const float h = std::abs(height) * s[a];
    // Radius 0.5 and height 2 at scale 1 leave 1 - 0.5 = 0.5. A height under twice the radius
    // would go negative, so it stops at 0, a sphere.
    return {r, std::max(0.0f, h * 0.5f - r)};
}

Bounds CapsuleCollider::bounds() const {
    const Transform& t = transform();
    const WorldSize w = worldSize(t.lossyScale());
    glm::vec3 localAxis(0.0f);
    localAxis[axis()] = 1.0f;
    const glm::vec3 halfSegment = t.rotation() * localAxis * w.halfSegment;
    Bounds b;
    b.center = t.TransformPoint(center);
    // A capsule is a sphere swept along the segment, so the radius adds equally on each axis
    // whatever the rotation.
    b.extents = glm::abs(halfSegment) + glm::vec3(w.radius);
    return b;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const glm::vec3& worldScale) const {
    if (direction != axis())
        LogError("CapsuleCollider on " + name() + ": direction " + std::to_string(direction) +
                 " is not 0, 1 or 2 (x, y, z); using " + std::to_string(axis()));
    const WorldSize w = worldSize(worldScale);
    // Bullet wants the distance between the cap centres, not the whole height.
    const float segment = 2.0f * w.halfSegment;
    switch (axis()) {
        case 0: return std::make_unique<btCapsuleShapeX>(w.radius, segment);
        case 2: return std::make_unique<btCapsuleShapeZ>(w.radius, segment);
        default: return std::make_unique<btCapsuleShape>(w.radius, segment);
    }
}

}  // namespace engine
