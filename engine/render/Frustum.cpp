#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const glm::mat4& m) {
    // Each clip-space bound -w <= x, y, z <= w is a plane in world space: row 3 ± row i.
    const auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    for (int i = 0; i < 3; ++i) {
        planes_[2 * i] = row(3) + row(i);
        planes_[2 * i + 1] = row(3) - row(i);
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const glm::vec4& p : planes_) {
        const glm::vec3 normal(p);
        if (glm::dot(normal, box.center) + glm::dot(glm::abs(normal), box.extents) + p.w < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
