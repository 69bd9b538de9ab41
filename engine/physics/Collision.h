#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

/// What OnCollisionEnter reports: the other side of a new contact.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // its body, null if it is static
    /// Velocity of the other body relative to this one just before they touched (m/s).
    glm::vec3 relativeVelocity{0.0f};

    SceneObject& gameObject() const;
};

}  // namespace engine
