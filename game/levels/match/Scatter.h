#pragma once
#include <glm/glm.hpp>

namespace game {

/// A number drawn uniformly from [min, max], from a draw of its own (the same on every build).
float RandomBetween(float min, float max);

/// A point drawn uniformly from the box between two corners: x, then y, then z.
glm::vec3 RandomPointIn(const glm::vec3& min, const glm::vec3& max);

}  // namespace game
