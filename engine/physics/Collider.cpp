/*
 * Keeps a collider's Bullet shape and its standalone collision object in step with the fields and
 * transform. Sync compares the current values with the applied copies and does the least that is
 * needed: nothing, a new pose, or a new shape and a re-add. Joining or leaving a body goes through
 * SetBody. Standalone solid colliders also wake the bodies around them when they appear, move or
 * go.
 */
#include "engine/physics/Collider.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletConversions.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

// The derived class passes the address of its own fields, which aren't constructed yet, so this
// may store the pointer but not read through it.
Collider::Collider(const void* shapeFields, size_t size) : shapeFields_(shapeFields), shapeFieldsSize_(size) {
    assert(size <= kMaxShapeFields && size % sizeof(uint32_t) == 0);
}

Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

void Collider::Reflect(Reflection<Collider>& r) {
    r.Field("center", &Collider::center).Field("isTrigger", &Collider::isTrigger);
}
ENGINE_REFLECT(Collider);

void Collider::OnEnable() { World::Current().Get<PhysicsWorld>()->Add(*this); }

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider::RebuildShape() {
    // Uses appliedScale_, so a caller with a new scale has to store it first.
    shape_ = BuildShape(appliedScale_);
    shape_->setUserPointer(this);
}

void Collider::Sync() {
    const bool moved = moved_;
    if (moved) moved_ = false;  // no store otherwise: most colliders stay untouched
    const bool retrigger = isTrigger != appliedTrigger_;
    const bool refit = ShapeFieldsChanged();
    if (!moved && !retrigger && !refit) return;
    // A scale change arrives as a move, so without one the applied scale still holds.
    const glm::vec3 scale = moved ? transform().lossyScale() : appliedScale_;
    const bool reshape = refit || scale != appliedScale_;

    // Bullet lets go of the old shape below, so it lives until the end of this call.
    std::unique_ptr<btCollisionShape> oldShape;
    if (reshape) {
        // Records what the new shape is built from; otherwise the next Sync would see the same
        // difference and rebuild again.
        KeepShapeFields();
        appliedScale_ = scale;
        oldShape = std::move(shape_);
        RebuildShape();
    }
    if (reshape || retrigger) {
        // Has to come before appliedTrigger_ changes: removal reads it to decide whether the
        // bodies around a solid collider need waking.
        RemoveStandalone();
        appliedTrigger_ = isTrigger;
        if (standalone()) AddStandalone();
        if (body_) body_->RebuildShape();
    } else if (standalone()) {
        PlaceStandalone();
    }
}

bool Collider::ShapeFieldsChanged() const {
    // Compares bytes, not numbers: going from 0 to -0 counts as a change, while an unchanged NaN
    // does not.
    if (std::memcmp(&center, &appliedCenter_, sizeof center) != 0) return true;
    // Word by word: a library call for a dozen bytes would cost more than the comparison.
    const auto* now = static_cast<const unsigned char*>(shapeFields_);
    for (size_t at = 0; at < shapeFieldsSize_; at += sizeof(uint32_t)) {
        uint32_t a, b;
        std::memcpy(&a, now + at, sizeof a);
        std::memcpy(&b, appliedShapeFields_.data() + at, sizeof b);
        if (a != b) return true;
    }
    return false;
}

void Collider::KeepShapeFields() {
    appliedCenter_ = center;
    std::memcpy(appliedShapeFields_.data(), shapeFields_, shapeFieldsSize_);
}

void Collider::SetBody(Rigidbody* body) {
    // Runs while body_ still has its old value, which decides whether removal wakes the
    // neighbours.
    RemoveStandalone();
    body_ = body;
    if (standalone()) AddStandalone();
}

namespace {

btTransform StandalonePose(const Collider& c) {
    const Transform& t = c.transform();
    return ToBt(t.TransformPoint(c.center), t.rotation());
}

}  // namespace

void Collider::AddStandalone() {
    // The object is created once and reused by later adds; shape, flags and pose are set anew each
    // time.
    if (!object_) {
        object_ = std::make_unique<btCollisionObject>();
        object_->setUserPointer(this);
        object_->setUserIndex(PhysicsWorld::kColliderObject);
    }
    object_->setCollisionShape(shape_.get());
    object_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                               (appliedTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    object_->setWorldTransform(StandalonePose(*this));
    // With a mask of 0, Bullet's default filter pairs a trigger with nothing; solid colliders meet
    // the dynamic group alone.
    if (appliedTrigger_)
        world_->dynamics().addCollisionObject(object_.get(), PhysicsWorld::kTriggerGroup, 0);
    else
        world_->dynamics().addCollisionObject(object_.get(), PhysicsWorld::kStaticGroup, PhysicsWorld::kDynamicGroup);
    // It moves only when placed, which updates its bounds then: asleep, Bullet's bounds pass over
    // every active object each step skips it.
    object_->setActivationState(ISLAND_SLEEPING);
    objectInWorld_ = true;
    // A sleeping body wouldn't notice a solid collider appearing where it lies, so bodies in the
    // new bounds are woken.
    if (!appliedTrigger_ && !body_) {
        btVector3 min, max;
        object_->getCollisionShape()->getAabb(object_->getWorldTransform(), min, max);
        world_->WakeBodiesIn(min, max);
    }
}

void Collider::RemoveStandalone() {
    // Makes a repeated removal harmless, and covers a collider that was never added.
    if (!objectInWorld_) return;
    const btBroadphaseProxy* proxy = object_->getBroadphaseHandle();
    // Copied by value, since removing the object gives up its proxy.
    const btVector3 min = proxy->m_aabbMin, max = proxy->m_aabbMax;
    world_->dynamics().removeCollisionObject(object_.get());
    objectInWorld_ = false;
    // Whatever rested on a static collider must not hang in the air once it is gone.
    if (!appliedTrigger_ && !body_) world_->WakeBodiesIn(min, max);
}

void Collider::PlaceStandalone() {
    if (!objectInWorld_) return;
    const btBroadphaseProxy* proxy = object_->getBroadphaseHandle();
    // Also copies: updateSingleAabb overwrites the proxy's bounds with those of the new pose.
    const btVector3 oldMin = proxy->m_aabbMin, oldMax = proxy->m_aabbMax;
    object_->setWorldTransform(StandalonePose(*this));
    world_->dynamics().updateSingleAabb(object_.get());
    if (!appliedTrigger_ && !body_) {
        // Bodies at the old place may have lost their support, and those at the new one may now be
        // touched.
        world_->WakeBodiesIn(oldMin, oldMax);
        world_->WakeBodiesIn(proxy->m_aabbMin, proxy->m_aabbMax);
    }
}

}  // namespace engine
