#pragma once
#include <glm/glm.hpp>

namespace engine {

/// An axis-aligned box in world space, kept as centre and half size. The default box is empty
/// at the origin.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    Bounds() = default;
    /// Note: the full size, as the usual engine's constructor takes it.
    Bounds(const glm::vec3& middle, const glm::vec3& size) : center(middle), extents(0.5f * size) {}

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return 2.0f * extents; }

    void SetMinMax(const glm::vec3& min, const glm::vec3& max) {
        center = 0.5f * (min + max);
        extents = 0.5f * (max - min);
    }
    /// Grows the box to enclose `point`.
    void Encapsulate(const glm::vec3& point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }
    void Encapsulate(const Bounds& other) {
        SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
    /// Inside or on the surface.
    bool Contains(const glm::vec3& point) const {
        return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
    }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
    }
};

}  // namespace engine
