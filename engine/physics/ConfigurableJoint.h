#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/JointDrive.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// Holds `connectedBody` to this object with damped springs. When the joint first sees its
/// connected body (at the next physics step) it takes the body's point at this object's origin as
/// the grabbed point and their relative orientation as the rest pose; from then on the position
/// drives pull the grabbed point toward this object's origin and the slerp drive turns the body
/// toward the rest orientation relative to this object. The linear drives act along the world
/// axes when `configuredInWorldSpace`, else along this object's axes. Removing the joint (or its
/// object) lets the body go.
class ConfigurableJoint : public Behaviour {
public:
    static void Reflect(Reflection<ConfigurableJoint>& r);

    Ref<Rigidbody> connectedBody;
    bool configuredInWorldSpace = false;
    JointDrive xDrive;
    JointDrive yDrive;
    JointDrive zDrive;
    JointDrive slerpDrive;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    /// Before each step: one implicit spring-damper impulse, stable at any stiffness.
    void ApplyDrives(float dt);
    void ApplyLinearDrives(Rigidbody& body, float dt);
    void ApplySlerpDrive(Rigidbody& body, float dt);

    PhysicsWorld* world_ = nullptr;
    ObjectHandle configuredHandle_;
    glm::vec3 grabbedPoint_{0.0f};  // in the connected body's object space
    glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};  // body rotation relative to this object
    size_t worldIndex_ = 0;
};

}  // namespace engine
