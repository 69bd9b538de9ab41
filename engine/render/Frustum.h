#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Bounds.h"

namespace engine {

/// The six planes bounding what a view-projection matrix (OpenGL clip space) can see.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    /// True when any part of `box` may be inside (boxes near a corner can pass while outside).
    bool Intersects(const Bounds& box) const;

private:
    glm::vec4 planes_[6];  // xyz: inward normal, w: offset
};

}  // namespace engine
