/*
 * Builds the test objects on top of one another: a body is a static box with a Rigidbody added,
 * and the floor is a box sunk by half its height.
 */
#include "engine/physics/PhysicsTestKit.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace test {

engine::SceneObject* MakeBox(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
    engine::SceneObject* o = engine::CreateObject(name);
    o->transform().SetPosition(position);
    o->AddComponent<engine::BoxCollider>()->size = size;
    return o;
}

engine::Rigidbody* MakeBody(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
    return MakeBox(name, position, size)->AddComponent<engine::Rigidbody>();
}

engine::SceneObject* MakeFloor() { return MakeBox("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}); }

// Each frame gets exactly one fixed step of time, so none is skipped or doubled.
void Step(engine::World& world, int steps) {
    for (int i = 0; i < steps; ++i) world.Frame(engine::Time::fixedDeltaTime);
}

}  // namespace test
