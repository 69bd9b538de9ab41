#pragma once
#include <array>
#include <memory>
#include <glm/glm.hpp>

#include "engine/physics/Bounds.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Reflection.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// Base of the collider shapes. Without a Rigidbody on the same scene object a collider is static
/// (it still follows its transform when game code moves it). A trigger has no contact response
/// and reports OnTriggerEnter/OnTriggerExit instead. Colliders attach to a Rigidbody on their own
/// scene object only, not to one on a parent.
/// Fields may be changed at any time; the change reaches the simulation before the next step
/// or query.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;
    static void Reflect(Reflection<Collider>& r);

    glm::vec3 center{0.0f};  // in the object's local space
    bool isTrigger = false;

    /// The body this collider moves with, or null when it is static or not in the simulation.
    Rigidbody* attachedRigidbody() const { return body_; }
    /// World-space box around the shape as the fields and transform are now.
    virtual Bounds bounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Everything that defines the shape (center included); a change rebuilds it.
    using ShapeParams = std::array<float, 8>;
    virtual ShapeParams shapeParams() const = 0;
    /// The Bullet shape for the current fields, with the object's world scale applied.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& worldScale) const = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    /// Pushes field and transform changes to Bullet; true if it used a change of the transform.
    bool Sync();
    bool standalone() const { return !body_ || appliedTrigger_; }
    void RebuildShape();
    void PlaceStandalone();
    void AddStandalone();
    void RemoveStandalone();
    /// Called by the body when it takes this collider over or lets it go.
    void SetBody(Rigidbody* body);

    PhysicsWorld* world_ = nullptr;  // set while in the simulation
    Rigidbody* body_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // used when static or a trigger
    bool objectInWorld_ = false;
    ShapeParams appliedParams_{};
    glm::vec3 appliedScale_{1.0f};
    bool appliedTrigger_ = false;
    size_t worldIndex_ = 0;
};

}  // namespace engine
