#pragma once
#include <glm/glm.hpp>

namespace engine {

/// A half-line for physics queries: `direction` is kept unit length (a zero direction stays zero
/// and hits nothing).
struct Ray {
    Ray() = default;
    Ray(const glm::vec3& from, const glm::vec3& towards)
        : origin(from), direction(glm::length(towards) > 0.0f ? glm::normalize(towards) : glm::vec3(0.0f)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
