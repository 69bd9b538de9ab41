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
    /// `shapeFields`: the subclass's own fields that define its shape, `size` bytes in a row (at
    /// most kMaxShapeFields, whole 4-byte numbers). A change of them or of `center` rebuilds the
    /// shape.
    Collider(const void* shapeFields, size_t size);
    /// The Bullet shape for the current fields, with the object's world scale applied.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& worldScale) const = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    /// Pushes field changes to Bullet, and the transform's pose if it moved.
    void Sync();
    bool standalone() const { return !body_ || appliedTrigger_; }
    /// Bit for bit against what Bullet has, without a branch per number: this runs for every
    /// collider before every query.
    bool ShapeFieldsChanged() const;
    void KeepShapeFields();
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
    static constexpr size_t kMaxShapeFields = 16;
    const void* shapeFields_;
    size_t shapeFieldsSize_;
    glm::vec3 appliedCenter_{0.0f};
    std::array<unsigned char, kMaxShapeFields> appliedShapeFields_{};
    glm::vec3 appliedScale_{1.0f};
    bool appliedTrigger_ = false;
    bool moved_ = false;  // its transform changed since the last sync
    size_t worldIndex_ = 0;
};

}  // namespace engine
