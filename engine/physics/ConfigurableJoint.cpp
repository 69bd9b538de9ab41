#include "engine/physics/ConfigurableJoint.h"

#include <algorithm>
#include <cmath>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletConversions.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A spring k with damper c, integrated implicitly over a step h, is a soft constraint:
// impulse = −(K + softness)⁻¹ · (velocity error + bias · position error), where K is the inverse
// effective mass. Unlike explicit spring forces this stays stable for any k and c.
struct Softness {
    float softness;  // 1 / (h (c + h k))
    float bias;      // k / (c + h k)
};

Softness SoftnessOf(const JointDrive& d, float h) {
    const float k = std::max(d.positionSpring, 0.0f);
    const float c = std::max(d.positionDamper, 0.0f);
    return {1.0f / (h * (c + h * k)), k / (c + h * k)};
}

glm::mat3 Cross(const glm::vec3& v) {  // cross(v, x) == Cross(v) * x
    return glm::mat3(0.0f, v.z, -v.y, -v.z, 0.0f, v.x, v.y, -v.x, 0.0f);
}

// The rotation that turns `from` into `to`, as axis × angle (radians), the short way round.
glm::vec3 RotationBetween(const glm::quat& from, const glm::quat& to) {
    glm::quat d = to * glm::inverse(from);
    if (d.w < 0.0f) d = -d;
    const glm::vec3 axis(d.x, d.y, d.z);
    const float s = glm::length(axis);
    if (s < 1e-6f) return 2.0f * axis;
    return axis * (2.0f * std::atan2(s, d.w) / s);
}

// Velocities after this step's gravity and forces, as a solver sees them: a drive that ignored
// them would sag further than m g / k under its own damper.
glm::vec3 PredictedVelocity(const btRigidBody& rb, float h) {
    const btVector3 acceleration = rb.getGravity() * rb.getLinearFactor() + rb.getTotalForce() * rb.getInvMass();
    return ToGlm(rb.getLinearVelocity() + acceleration * h);
}

glm::vec3 PredictedSpin(const btRigidBody& rb, float h) {
    return ToGlm(rb.getAngularVelocity() + rb.getInvInertiaTensorWorld() * rb.getTotalTorque() * h);
}

}  // namespace

void ConfigurableJoint::Reflect(Reflection<ConfigurableJoint>& r) {
    r.Field("connectedBody", &ConfigurableJoint::connectedBody)
        .Field("configuredInWorldSpace", &ConfigurableJoint::configuredInWorldSpace)
        .Field("xDrive", &ConfigurableJoint::xDrive)
        .Field("yDrive", &ConfigurableJoint::yDrive)
        .Field("zDrive", &ConfigurableJoint::zDrive)
        .Field("slerpDrive", &ConfigurableJoint::slerpDrive);
}
ENGINE_REFLECT(ConfigurableJoint);

void ConfigurableJoint::OnEnable() {
    World::Current().Get<PhysicsWorld>()->Add(*this);
    configuredHandle_ = {};
}

void ConfigurableJoint::OnDisable() {
    if (world_) world_->Remove(*this);
}

void ConfigurableJoint::ApplyDrives(float dt) {
    Rigidbody* body = connectedBody;
    if (!body || !body->inWorld_ || !body->dynamic() || dt <= 0.0f) return;
    if (body->Handle() != configuredHandle_) {
        configuredHandle_ = body->Handle();
        const glm::quat bodyRotation = body->objectRotation();
        grabbedPoint_ = glm::inverse(bodyRotation) * (transform().position() - body->objectPosition());
        restRotation_ = glm::inverse(transform().rotation()) * bodyRotation;
    }
    body->body_->activate();
    body->body_->updateInertiaTensor();
    ApplyLinearDrives(*body, dt);
    ApplySlerpDrive(*body, dt);
}

void ConfigurableJoint::ApplyLinearDrives(Rigidbody& body, float h) {
    const JointDrive* drives[3] = {&xDrive, &yDrive, &zDrive};
    if (!drives[0]->active() && !drives[1]->active() && !drives[2]->active()) return;
    btRigidBody& rb = *body.body_;
    const Rigidbody* anchorBody = gameObject().GetComponent<Rigidbody>();
    const glm::vec3 anchorVelocity = anchorBody ? anchorBody->velocity() : glm::vec3(0.0f);

    const glm::vec3 point = body.objectPosition() + body.objectRotation() * grabbedPoint_;
    const glm::vec3 r = point - ToGlm(rb.getCenterOfMassPosition());
    const glm::vec3 velocity = PredictedVelocity(rb, h) + glm::cross(PredictedSpin(rb, h), r) - anchorVelocity;
    const glm::vec3 offset = point - transform().position();
    const glm::mat3 rx = Cross(r);
    const glm::mat3 inverseMass =
        rb.getInvMass() * glm::mat3(1.0f) - rx * ToGlm(rb.getInvInertiaTensorWorld()) * rx;

    // Solve in the drive axes; an axis without a drive gets no impulse.
    const glm::mat3 axes = configuredInWorldSpace ? glm::mat3(1.0f) : glm::mat3_cast(transform().rotation());
    glm::mat3 system = glm::transpose(axes) * inverseMass * axes;
    const glm::vec3 v = glm::transpose(axes) * velocity;
    const glm::vec3 c = glm::transpose(axes) * offset;
    glm::vec3 rhs(0.0f);
    for (int i = 0; i < 3; ++i) {
        if (drives[i]->active()) {
            const Softness s = SoftnessOf(*drives[i], h);
            system[i][i] += s.softness;
            rhs[i] = -(v[i] + s.bias * c[i]);
        } else {
            for (int j = 0; j < 3; ++j) system[i][j] = system[j][i] = 0.0f;
            system[i][i] = 1.0f;
        }
    }
    glm::vec3 impulse = glm::inverse(system) * rhs;
    for (int i = 0; i < 3; ++i) {
        const float limit = drives[i]->maximumForce * h;
        impulse[i] = std::clamp(impulse[i], -limit, limit);
    }
    rb.applyImpulse(ToBt(axes * impulse), ToBt(r));
}

void ConfigurableJoint::ApplySlerpDrive(Rigidbody& body, float h) {
    if (!slerpDrive.active()) return;
    btRigidBody& rb = *body.body_;
    const Rigidbody* anchorBody = gameObject().GetComponent<Rigidbody>();
    const glm::vec3 anchorSpin = anchorBody ? anchorBody->angularVelocity() : glm::vec3(0.0f);

    const glm::vec3 turn = RotationBetween(body.objectRotation(), transform().rotation() * restRotation_);
    const glm::vec3 spin = PredictedSpin(rb, h) - anchorSpin;
    const Softness s = SoftnessOf(slerpDrive, h);
    const glm::mat3 system = ToGlm(rb.getInvInertiaTensorWorld()) + glm::mat3(s.softness);
    glm::vec3 impulse = glm::inverse(system) * -(spin - s.bias * turn);
    const float limit = slerpDrive.maximumForce * h;
    if (glm::length(impulse) > limit) impulse *= limit / glm::length(impulse);
    rb.applyTorqueImpulse(ToBt(impulse));
}

}  // namespace engine
