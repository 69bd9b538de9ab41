#pragma once
#include <memory>
#include <optional>
#include <vector>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Reflection.h"

class btCompoundShape;
class btRigidBody;
class btTransform;

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode {
    Force,           // N, applied over the next step: dv = F * dt / mass
    Acceleration,    // m/s², applied over the next step: dv = a * dt
    Impulse,         // N·s, at once: dv = J / mass
    VelocityChange,  // m/s, at once: dv = v
};

enum class CollisionDetectionMode {
    Discrete,
    Continuous,  // swept-sphere CCD, for fast or thin bodies
};

/// Bit flags that lock motion along or about world axes.
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(int(a) | int(b));
}

/// A simulated body made of the colliders on its own scene object. Dynamic bodies move under
/// gravity, forces and contacts and write their pose to the transform after each step; kinematic
/// bodies follow their transform (or MovePosition/MoveRotation) and push dynamic ones.
/// Fields may be changed at any time; every call below sees the current field values.
class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;
    static void Reflect(Reflection<Rigidbody>& r);

    float mass = 1.0f;           // kg
    float drag = 0.0f;           // linear damping, 1/s
    float angularDrag = 0.05f;   // angular damping, 1/s
    bool useGravity = true;
    bool isKinematic = false;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    /// World velocity of the centre of mass (m/s).
    glm::vec3 velocity() const;
    /// Ignored for kinematic bodies, which move only as their transform does.
    void SetVelocity(const glm::vec3& v);
    /// World angular velocity (rad/s).
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);

    /// Pushes the body's centre of mass; ignored while kinematic or out of the simulation.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// A push of `force` away from `position` toward the centre of mass (a body right there goes
    /// straight up), scaled by 1 − d/radius where d is the distance from `position` to the nearest
    /// point of the body's collider bounds; nothing at d ≥ radius, full force at any distance for
    /// a radius of 0. Applied as AddForce does with `mode`: by default over the next step.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, ForceMode mode = ForceMode::Force);
    /// Moves the body to the pose at the next step; a kinematic body gets the matching velocity,
    /// so it carries what it touches. The transform follows after that step.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class ConfigurableJoint;

    struct Settings {
        float mass, drag, angularDrag;
        bool useGravity, isKinematic;
        CollisionDetectionMode collisionDetectionMode;
        RigidbodyConstraints constraints;
        bool operator==(const Settings&) const = default;
    };
    Settings settings() const;
    bool dynamic() const { return !applied_.isKinematic; }
    /// Applies changed fields to Bullet (mass, kinematic, gravity, drag, CCD, constraints).
    void SyncSettings();
    /// Applies a pending move, or the transform's pose when game code `moved` it, before the step.
    void SyncPose(bool moved);
    /// After the step: the simulated pose goes to the transform.
    void WriteBack();
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    /// Rebuilds the compound shape, centre of mass and inertia from the attached colliders.
    void RebuildShape();
    void ApplySettings();
    void ApplyMassProperties();
    void ApplyCcd();
    int group() const;
    int mask() const;
    void AddToWorld();
    void RemoveFromWorld();
    void PlaceAt(const glm::vec3& position, const glm::quat& rotation, bool teleport);
    /// The scene object's pose as the simulation has it.
    btTransform objectPose() const;
    glm::vec3 objectPosition() const;
    glm::quat objectRotation() const;
    Collider* ColliderAtChild(int index) const;

    PhysicsWorld* world_ = nullptr;  // set while in the simulation
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> colliders_;      // attached, in the simulation
    std::vector<Collider*> childColliders_;  // per child of the compound shape
    Settings applied_{};
    bool inWorld_ = false;
    // Where the centre of mass frame sits in the object's frame.
    glm::vec3 comOffset_{0.0f};
    glm::quat comRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool comAtOrigin_ = true;
    glm::vec3 localInertia_{1.0f};
    glm::vec3 lastPosition_{0.0f};  // the pose last exchanged with the transform
    glm::quat lastRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::optional<glm::vec3> pendingPosition_;
    std::optional<glm::quat> pendingRotation_;
    bool movedThisStep_ = false;
    bool transformMoved_ = false;  // its transform changed since the last sync
    glm::vec3 velocityBeforeStep_{0.0f};
    size_t worldIndex_ = 0;
};

}  // namespace engine
