#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule around `center` along local axis `direction` (0 x, 1 y, 2 z). `height` is the whole
/// length, caps included; a height below twice the radius gives a sphere. The radius scales with
/// the larger of the object's two scales across the axis, the height with the scale along it.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(&radius, sizeof radius + sizeof height + sizeof direction) {}
    static void Reflect(Reflection<CapsuleCollider>& r);

    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    Bounds bounds() const override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& worldScale) const override;

private:
    struct WorldSize {
        float radius;
        float halfSegment;  // half the distance between the cap centres
    };
    WorldSize worldSize(const glm::vec3& worldScale) const;
    int axis() const;
};

}  // namespace engine
