#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;

/// One hit of a ray or sphere cast. The pointers stay valid until the end of the frame.
struct RaycastHit {
    glm::vec3 point{0.0f};   // world point of contact
    glm::vec3 normal{0.0f};  // surface normal there, unit length
    float distance = 0.0f;   // how far the ray (or the sphere's centre) travelled
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, null for a static collider
};

}  // namespace engine
