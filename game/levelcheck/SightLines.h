#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Bounds.h"

namespace engine {
class MeshRenderer;
struct Ray;
}  // namespace engine

namespace game {

/// What a player sees along a line of sight: the front faces of every opaque mesh drawn now,
/// taken once (the room, its dressing and its objects hold still while they are measured).
class SightLines {
public:
    SightLines();
    /// The renderer whose front face the ray meets first, or null when it meets none.
    const engine::MeshRenderer* FirstSeen(const engine::Ray& ray) const;

private:
    struct Drawn {
        const engine::MeshRenderer* renderer;
        engine::Bounds bounds;
        std::vector<glm::vec3> corners;  // three per triangle, world space, counter-clockwise in front
    };
    std::vector<Drawn> drawn_;
};

}  // namespace game
