#pragma once
// Small builders and a callback probe shared by the physics tests.
#include <string>
#include <vector>
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace test {

/// Writes the physics callbacks of its object as "enter <other>", "exit <other>", "hit <other>".
class ContactProbe : public engine::Behaviour {
public:
    std::vector<std::string> events;
    glm::vec3 lastRelativeVelocity{0.0f};

    void OnTriggerEnter(engine::Collider& other) override { events.push_back("enter " + other.gameObject().name); }
    void OnTriggerExit(engine::Collider& other) override { events.push_back("exit " + other.gameObject().name); }
    void OnCollisionEnter(engine::Collision& c) override {
        events.push_back("hit " + c.gameObject().name);
        lastRelativeVelocity = c.relativeVelocity;
    }
};

/// A static box collider of `size` at `position`.
engine::SceneObject* MakeBox(const std::string& name, const glm::vec3& position,
                             const glm::vec3& size = glm::vec3(1.0f));
/// A dynamic 1 kg box of `size` at `position`.
engine::Rigidbody* MakeBody(const std::string& name, const glm::vec3& position,
                            const glm::vec3& size = glm::vec3(1.0f));
/// A 40 × 1 × 40 static slab whose top face is y = 0.
engine::SceneObject* MakeFloor();
/// Runs exactly `steps` frames of one fixed step each.
void Step(engine::World& world, int steps);

}  // namespace test
