#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` around `center`, both in the object's local space (scaled with the object).
class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(&size, sizeof size) {}
    static void Reflect(Reflection<BoxCollider>& r);

    glm::vec3 size{1.0f};

    Bounds bounds() const override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& worldScale) const override;
};

}  // namespace engine
