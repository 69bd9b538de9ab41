#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/JointDrive.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Collider;
class Rigidbody;
struct RaycastHit;
}  // namespace engine

namespace game {

/// A body the player carries with one finger: a kinematic anchor follows the finger at a fixed
/// view depth and pulls the grabbed point along on a stiff spring joint, so the object swings
/// and collides while carried.
class DragRigidbody : public engine::Behaviour {
public:
    enum class objectStates : int { Not_Placed = 0, Is_Placed = 1 };

    objectStates objectState = objectStates::Not_Placed;
    float force = 100.0f;
    float damping = 15.0f;
    engine::Ref<engine::Rigidbody> rigidbody;
    std::vector<engine::Ref<engine::Collider>> colliders;
    float holdUp = 3.5f;
    engine::Ref<engine::SceneObject> jointTrans;

    void Awake() override;
    void Init();

    void HandleInputBegin(const engine::RaycastHit& hit);
    /// Moves the anchor under `screenPosition` (pixels), `holdUp` in front of the main camera.
    void HandleInput(const glm::vec3& screenPosition);
    void HandleInputEnd();
    engine::SceneObject* AttachJoint(engine::Rigidbody* rb, const glm::vec3& attachmentPosition);
    static engine::JointDrive NewJointDrive(float spring, float damper);
    void DisableTrigger();
    /// A push of `forceDirection` × `force` over the next physics step; `nullPreviousForce`
    /// stops the body first.
    void AddForce(const glm::vec3& forceDirection, bool nullPreviousForce, float force = 300.0f);

    static void Reflect(engine::Reflection<DragRigidbody>& r);
};

}  // namespace game
