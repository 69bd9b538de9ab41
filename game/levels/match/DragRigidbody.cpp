/*
 * Lets a finger carry a physics body by a spring instead of setting its position. HandleInputBegin
 * creates a kinematic anchor at the touched point and joins the body to it, HandleInput moves the
 * anchor, and HandleInputEnd destroys it and slows the body. jointTrans holds the anchor between
 * these calls, and HandleInput does nothing while it is null. Init must have run first, which
 * Awake sees to, since it fills in the rigidbody and colliders the others use.
 */
#include "game/levels/match/DragRigidbody.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "game/levels/match/CameraPlane.h"

namespace game {

void DragRigidbody::Awake() { Init(); }

// The list is cleared first, so calling Init again refreshes the colliders without duplicates.
void DragRigidbody::Init() {
    rigidbody = gameObject().GetComponent<engine::Rigidbody>();
    colliders.clear();
    for (engine::Collider* c : gameObject().GetComponents<engine::Collider>()) colliders.emplace_back(c);
}

// Pair each call with HandleInputEnd: jointTrans remembers one anchor, and a second begin would
// replace it without destroying the first.
void DragRigidbody::HandleInputBegin(const engine::RaycastHit& hit) {
    if (rigidbody) {
        // A kinematic body ignores joint forces, so it has to be dynamic to be pulled. Continuous
        // detection helps keep a fast drag from passing through thin colliders.
        rigidbody->isKinematic = false;
        rigidbody->collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
    }
    // The anchor sits where the finger touched, so an object grabbed at its edge hangs from that
    // edge. The body that was hit is preferred, with this object's own as the fallback.
    jointTrans = AttachJoint(hit.rigidbody ? hit.rigidbody : rigidbody.get(), hit.point);
    // For a tenth of a second the lifted object slips through its neighbours instead of
    // dragging the heap along.
    for (engine::Collider* c : colliders)
        if (c) c->isTrigger = true;
    // Drops a timer left from an earlier grab. After a new grab 0.06 seconds later, the old timer
    // would otherwise end the trigger phase after 0.04 seconds.
    CancelInvoke("DisableTrigger");
    Invoke("DisableTrigger", 0.1f);
}

void DragRigidbody::HandleInput(const glm::vec3& screenPosition) {
    engine::Camera* camera = engine::Camera::main();
    if (!jointTrans || !camera) return;
    const glm::vec3 target = CameraPlane::ScreenToWorldPlanePoint(*camera, holdUp, screenPosition);
    // Moved as a kinematic body, so the joint sees the anchor's speed and damps only the lag.
    if (auto* anchor = jointTrans->GetComponent<engine::Rigidbody>()) anchor->MovePosition(target);
    else jointTrans->transform().SetPosition(target);
}

void DragRigidbody::HandleInputEnd() {
    if (rigidbody) {
        // A third of the speed is kept, so a body moving at 6 units per second leaves the hand at
        // 2 and is not flung away.
        rigidbody->SetVelocity(rigidbody->velocity() / 3.0f);
        rigidbody->SetAngularVelocity(rigidbody->angularVelocity() / 3.0f);
    }
    // The joint is a component of the anchor, so destroying the anchor also releases the body.
    if (jointTrans) engine::Destroy(jointTrans.get());
    jointTrans = nullptr;
}

engine::SceneObject* DragRigidbody::AttachJoint(engine::Rigidbody* rb, const glm::vec3& attachmentPosition) {
    engine::SceneObject* anchor = engine::World::Current().CreateObject("Attachment Point");
    anchor->transform().SetPosition(attachmentPosition);
    // Kinematic, so neither gravity nor the pull of the carried body moves the anchor.
    anchor->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* joint = anchor->AddComponent<engine::ConfigurableJoint>();
    joint->connectedBody = rb;
    joint->configuredInWorldSpace = true;
    joint->xDrive = joint->yDrive = joint->zDrive = joint->slerpDrive = NewJointDrive(force, damping);
    return anchor;
}

engine::JointDrive DragRigidbody::NewJointDrive(float spring, float damper) {
    engine::JointDrive drive;
    drive.positionSpring = spring;
    drive.positionDamper = damper;
    // With no upper limit on the force, the pull keeps growing with the distance between body and
    // anchor.
    drive.maximumForce = std::numeric_limits<float>::infinity();
    return drive;
}

void DragRigidbody::DisableTrigger() {
    for (engine::Collider* c : colliders)
        if (c) c->isTrigger = false;
}

void DragRigidbody::AddForce(const glm::vec3& forceDirection, bool nullPreviousForce, float pushForce) {
    if (!rigidbody) return;
    // Stopping the body first makes the push give the same result however the body was moving
    // before.
    if (nullPreviousForce) {
        rigidbody->SetVelocity(glm::vec3(0.0f));
        rigidbody->SetAngularVelocity(glm::vec3(0.0f));
    }
    rigidbody->AddForce(forceDirection * pushForce, engine::ForceMode::Force);
}

// HandleInputBegin passes the name "DisableTrigger" to Invoke and CancelInvoke, so keep those
// strings and the one registered here the same.
void DragRigidbody::Reflect(engine::Reflection<DragRigidbody>& r) {
    r.Field("objectState", &DragRigidbody::objectState)
        .Field("force", &DragRigidbody::force)
        .Field("damping", &DragRigidbody::damping)
        .Field("holdUp", &DragRigidbody::holdUp)
        .Operation("DisableTrigger", &DragRigidbody::DisableTrigger);
}

}  // namespace game

using game::DragRigidbody;
ENGINE_REFLECT(DragRigidbody);
