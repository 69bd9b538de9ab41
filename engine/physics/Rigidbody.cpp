/*
 * Ties one Bullet rigid body to the colliders on a scene object and keeps the two in step. Field
 * changes reach Bullet when SyncSettings finds them different from applied_, the copy that
 * dynamic() and the rest of the code read. Bullet puts a body's origin at its centre of mass while
 * the scene works with the object's origin, so RebuildShape works out the offset between them and
 * PlaceAt and objectPose convert in either direction. SyncPose carries moves into Bullet before a
 * step, and WriteBack carries the result out after it. Leaving the simulation hands the colliders
 * back and drops moves still pending.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <btBulletDynamicsCommon.h>

#include "engine/log/Log.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Floor for the mass handed to Bullet, which treats a mass of 0 as immovable.
constexpr float kMinMass = 1e-4f;
// Below these speeds (m/s, rad/s) for half a second (PhysicsWorld) a body falls asleep and costs
// nothing. A heap falls asleep only when all of it is that slow at once, and a settled heap of
// two dozen boxes still twitches past 0.1 m/s and 0.5 rad/s now and then.
constexpr float kSleepLinear = 0.2f;
constexpr float kSleepAngular = 1.0f;

// Drag as game engines define it (v *= 1 / (1 + dt * drag) per step) in Bullet's terms
// (v *= (1 - damping)^dt).
float BulletDamping(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    // Solves (1 - damping)^dt = 1 / (1 + dt * drag) for damping. With drag 1 and dt 0.02 the
    // factor per step is 1 / 1.02 = 0.980, so damping is 1 - 0.980^50, about 0.63.
    return std::clamp(1.0f - std::pow(1.0f / (1.0f + dt * drag), 1.0f / dt), 0.0f, 1.0f);
}

// Takes the absolute value of w because q and -q are the same rotation, so w near -1 is also no
// turn.
bool IsIdentity(const btTransform& t) {
    return t.getOrigin().length2() < 1e-12f && std::abs(std::abs(t.getRotation().w()) - 1.0f) < 1e-6f;
}

// Gives 1 for a free axis and 0 for a locked one. The three flags must sit on consecutive bits
// from firstFlagBit: 1 for position, 4 for rotation. FreezePositionY is bit 2, so with
// firstFlagBit 1 it gives (1, 0, 1).
btVector3 FreeAxes(RigidbodyConstraints constraints, int firstFlagBit) {
    auto axis = [&](int a) { return (int(constraints) & (1 << (firstFlagBit + a))) ? 0.0f : 1.0f; };
    return btVector3(axis(0), axis(1), axis(2));
}

}  // namespace

void Rigidbody::Reflect(Reflection<Rigidbody>& r) {
    r.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode)
        .Field("constraints", &Rigidbody::constraints);
}
ENGINE_REFLECT(Rigidbody);

Rigidbody::Rigidbody() : compound_(std::make_unique<btCompoundShape>()) {
    // Mass and inertia here are placeholders until settings are applied. There is no motion state,
    // so poses are exchanged directly through the body's world transform.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, compound_.get(), btVector3(1, 1, 1));
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    body_->setUserIndex(PhysicsWorld::kBodyObject);
    // Without this flag, adding the body to the world would overwrite its gravity with the world's
    // and undo useGravity = false.
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_->setSleepingThresholds(kSleepLinear, kSleepAngular);
}

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
}

// Joins the current world, but leaving goes through the stored world_, so the body is removed from
// the world it joined.
void Rigidbody::OnEnable() { World::Current().Get<PhysicsWorld>()->Add(*this); }

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

// The values are positional and must follow the member order of Settings. Clamping the mass here
// means applied_.mass is above 0 once settings have been applied.
Rigidbody::Settings Rigidbody::settings() const {
    return {std::max(mass, kMinMass), drag, angularDrag, useGravity, isKinematic, collisionDetectionMode, constraints};
}

glm::vec3 Rigidbody::velocity() const { return ToGlm(body_->getLinearVelocity()); }

glm::vec3 Rigidbody::angularVelocity() const { return ToGlm(body_->getAngularVelocity()); }

// Syncs first, because dynamic() and the linear factor reflect applied settings rather than the
// fields. Multiplying by the factor drops velocity along frozen axes.
void Rigidbody::SetVelocity(const glm::vec3& v) {
    SyncSettings();
    if (!inWorld_ || !dynamic()) return;
    body_->setLinearVelocity(ToBt(v) * body_->getLinearFactor());
    body_->activate();
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    SyncSettings();
    if (!inWorld_ || !dynamic()) return;
    body_->setAngularVelocity(ToBt(w) * body_->getAngularFactor());
    body_->activate();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    SyncSettings();
    if (!inWorld_ || !dynamic()) return;
    body_->activate();
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(ToBt(force)); break;
        // Bullet divides by mass, so multiplying first cancels it: 3 m/s² on 2 kg becomes 6 N,
        // which accelerates the body by 3 m/s² again.
        case ForceMode::Acceleration: body_->applyCentralForce(ToBt(force * applied_.mass)); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(ToBt(force)); break;
        case ForceMode::VelocityChange: body_->applyCentralImpulse(ToBt(force * applied_.mass)); break;
    }
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, ForceMode mode) {
    SyncSettings();
    if (!inWorld_ || !dynamic()) return;
    const glm::vec3 centreOfMass = ToGlm(body_->getCenterOfMassPosition());
    float distance = glm::length(centreOfMass - position);
    if (!colliders_.empty()) {
        distance = std::numeric_limits<float>::infinity();
        for (const Collider* c : colliders_) {
            const Bounds b = c->bounds();
            // Clamping the position to the box gives the box's nearest point. A position inside
            // clamps to itself, so the distance is 0 and the force is full.
            distance = std::min(distance, glm::length(glm::clamp(position, b.min(), b.max()) - position));
        }
    }
    if (radius > 0.0f && distance >= radius) return;
    // With force 100, radius 5 and distance 2 the falloff is 0.6, giving a push of 60.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    const glm::vec3 away = centreOfMass - position;
    const glm::vec3 direction = glm::length(away) > 1e-6f ? glm::normalize(away) : glm::vec3(0, 1, 0);
    AddForce(direction * (force * falloff), mode);
}

// Only stores the target, and a later call before the step replaces it. SyncPose applies it and
// WriteBack clears it; position and rotation are independent, and whichever is missing keeps its
// simulated value.
void Rigidbody::MovePosition(const glm::vec3& position) { pendingPosition_ = position; }

void Rigidbody::MoveRotation(const glm::quat& rotation) { pendingRotation_ = glm::normalize(rotation); }

// Also true for a kinematic body that stood still, since WriteBack puts it to sleep.
bool Rigidbody::IsSleeping() const { return inWorld_ && !body_->isActive(); }

// Kinematic bodies join the static group, and mask() lets them pair with dynamic bodies only.
// Bullet takes both values when the body is added, so a change of kind has to add it again.
int Rigidbody::group() const { return dynamic() ? PhysicsWorld::kDynamicGroup : PhysicsWorld::kStaticGroup; }

int Rigidbody::mask() const {
    return dynamic() ? PhysicsWorld::kDynamicGroup | PhysicsWorld::kStaticGroup : PhysicsWorld::kDynamicGroup;
}

// Needs world_ set. The order matters: applied_ decides dynamic(), RebuildShape supplies the
// inertia and centre of mass that ApplySettings and PlaceAt use, and inWorld_ stays false until
// the body is added, so PlaceAt does not touch a broadphase entry that does not exist yet.
void Rigidbody::AddToWorld() {
    applied_ = settings();
    for (Collider* c : gameObject().GetComponents<Collider>())
        if (c->world_ && !c->body_) {
            colliders_.push_back(c);
            c->SetBody(this);
        }
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->clearForces();
    RebuildShape();
    ApplySettings();
    const Transform& t = transform();
    lastPosition_ = t.position();
    lastRotation_ = t.rotation();
    PlaceAt(lastPosition_, lastRotation_, true);
    world_->dynamics().addRigidBody(body_.get(), group(), mask());
    inWorld_ = true;
    if (dynamic()) body_->activate(true);
}

void Rigidbody::RemoveFromWorld() {
    world_->dynamics().removeRigidBody(body_.get());
    inWorld_ = false;
    pendingPosition_.reset();
    pendingRotation_.reset();
    // The colliders stay in the simulation, as static ones where they are.
    const std::vector<Collider*> attached = std::move(colliders_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before
    // RebuildShape reads it.
    colliders_.clear();
    for (Collider* c : attached) c->SetBody(nullptr);
    // With no colliders left this points the body back at its own empty compound, so it keeps no
    // pointer to a collider's shape.
    RebuildShape();
}

void Rigidbody::AddCollider(Collider& c) {
    colliders_.push_back(&c);
    c.SetBody(this);
    RebuildShape();
}

void Rigidbody::RemoveCollider(Collider& c) {
    std::erase(colliders_, &c);
    c.RemoveStandalone();
    c.body_ = nullptr;
    RebuildShape();
}

void Rigidbody::SyncSettings() {
    const Settings s = settings();
    // Compares clamped values, so an invalid mass is reported when settings are applied and not on
    // every sync.
    if (s == applied_) return;
    const bool kindChanges = s.isKinematic != applied_.isKinematic;
    applied_ = s;
    if (!kindChanges || !inWorld_) {
        ApplySettings();
        return;
    }
    // Bullet sorts bodies into static/kinematic and dynamic when they are added.
    world_->dynamics().removeRigidBody(body_.get());
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    ApplySettings();
    world_->dynamics().addRigidBody(body_.get(), group(), mask());
    if (dynamic()) {
        // WriteBack may have put the body to sleep while it was kinematic; it must be awake to
        // start falling.
        body_->forceActivationState(ACTIVE_TAG);
        body_->activate(true);
    }
}

void Rigidbody::ApplySettings() {
    if (mass <= 0.0f)
        LogError("Rigidbody on " + name() + ": mass " + std::to_string(mass) + " must be above 0; using " +
                 std::to_string(applied_.mass));
    const int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags | (applied_.isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    ApplyMassProperties();
    const float dt = Time::fixedDeltaTime;
    body_->setDamping(BulletDamping(applied_.drag, dt), BulletDamping(applied_.angularDrag, dt));
    body_->setLinearFactor(FreeAxes(applied_.constraints, 1));
    body_->setAngularFactor(FreeAxes(applied_.constraints, 4));
    ApplyCcd();
    const bool falls = applied_.useGravity && dynamic();
    // World gravity is switched off for this body in the constructor, so its gravity comes from
    // here.
    body_->setGravity(falls ? world_->dynamics().getGravity() : btVector3(0, 0, 0));
}

// localInertia_ is per kilogram, so it scales with mass: a unit cube's 1/6 at 6 kg gives 1.
// Kinematic bodies get mass 0, which Bullet takes as immovable.
void Rigidbody::ApplyMassProperties() {
    if (dynamic())
        body_->setMassProps(applied_.mass, ToBt(localInertia_ * applied_.mass));
    else
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
    body_->updateInertiaTensor();
}

// The radius is half the thinnest side of the shape's box: a 2 x 1 x 0.2 box gives a threshold of
// 0.1 and a sphere of 0.09. A radius of 0, for discrete mode or no solid collider, turns the sweep
// off.
void Rigidbody::ApplyCcd() {
    float radius = 0.0f;
    if (applied_.collisionDetectionMode == CollisionDetectionMode::Continuous && !childColliders_.empty()) {
        btVector3 min, max;
        body_->getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = (max - min) * 0.5f;
        radius = half[half.minAxis()];
    }
    // Sweep a sphere that fits inside the body whenever it moves more than that in one step.
    body_->setCcdMotionThreshold(radius);
    body_->setCcdSweptSphereRadius(radius * 0.9f);
}

void Rigidbody::RebuildShape() {
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    if (inWorld_) {
        // Read before the centre of mass changes, since objectPose uses the old offset; the object
        // is put back at this pose at the end.
        position = objectPosition();
        rotation = objectRotation();
    }
    while (compound_->getNumChildShapes() > 0) compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
    childColliders_.clear();

    // Mass spreads over every collider by volume, triggers included, so toggling a trigger does
    // not shift the centre of mass.
    btTransform principal = btTransform::getIdentity();
    btVector3 inertia(1.0f / 6.0f, 1.0f / 6.0f, 1.0f / 6.0f);  // a unit cube of unit mass
    auto localPose = [](const Collider& c) {
        return btTransform(btQuaternion::getIdentity(), ToBt(c.center * c.appliedScale_));
    };
    if (!colliders_.empty()) {
        btCompoundShape all(false, int(colliders_.size()));
        std::vector<btScalar> masses;
        btScalar total = 0.0f;
        for (const Collider* c : colliders_) {
            all.addChildShape(localPose(*c), c->shape_.get());
            btVector3 min, max;
            c->shape_->getAabb(btTransform::getIdentity(), min, max);
            // Volume is that of the bounding box, so a sphere of radius 0.5 counts as 1, like a
            // unit cube.
            const btVector3 e = max - min;
            masses.push_back(e.x() * e.y() * e.z());
            total += masses.back();
        }
        // Shares add up to 1, which makes the inertia per kilogram. Volumes 1 and 3 give 0.25 and
        // 0.75, so with centres at x = 0 and x = 4 the centre of mass lies at x = 3. If all
        // volumes are 0 the shares are equal.
        for (btScalar& m : masses) m = total > 0.0f ? m / total : 1.0f / btScalar(masses.size());
        all.calculatePrincipalAxisTransform(masses.data(), principal, inertia);
    }
    comOffset_ = ToGlm(principal.getOrigin());
    comRotation_ = ToGlm(principal.getRotation());
    comAtOrigin_ = IsIdentity(principal);
    localInertia_ = ToGlm(inertia);

    // Re-expresses each child in the centre of mass frame: with that centre at x = 3, a collider
    // at x = 4 becomes a child at x = 1.
    const btTransform toCentreOfMass = principal.inverse();
    for (Collider* c : colliders_) {
        // Triggers stay out of the solid shape. childColliders_ is filled alongside the compound
        // so both share the same indices, which ColliderAtChild relies on.
        if (c->appliedTrigger_) continue;
        compound_->addChildShape(toCentreOfMass * localPose(*c), c->shape_.get());
        childColliders_.push_back(c);
    }
    // One shape centred on the centre of mass needs no compound around it, which keeps the
    // narrow phase (and resting heaps) cheaper.
    const bool single = childColliders_.size() == 1 && IsIdentity(compound_->getChildTransform(0));
    body_->setCollisionShape(single ? childColliders_.front()->shape_.get() : compound_.get());
    ApplyMassProperties();
    ApplyCcd();
    if (inWorld_) {
        PlaceAt(position, rotation, true);
        // Drops cached pair data built for the old shape, so that Bullet sets it up again for the
        // new one.
        world_->dynamics().getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(
            body_->getBroadphaseHandle(), world_->dynamics().getDispatcher());
    }
}

// Undoes the offset PlaceAt applies: with comOffset_ (0, 1, 0), no rotation and the body at y = 5,
// the object is at y = 4.
btTransform Rigidbody::objectPose() const {
    const btTransform& centreOfMass = body_->getWorldTransform();
    return comAtOrigin_ ? centreOfMass : centreOfMass * ToBt(comOffset_, comRotation_).inverse();
}

glm::vec3 Rigidbody::objectPosition() const { return ToGlm(objectPose().getOrigin()); }

glm::quat Rigidbody::objectRotation() const { return glm::normalize(ToGlm(objectPose().getRotation())); }

void Rigidbody::PlaceAt(const glm::vec3& position, const glm::quat& rotation, bool teleport) {
    const btTransform pose = ToBt(position, rotation);
    const btTransform centreOfMass = comAtOrigin_ ? pose : pose * ToBt(comOffset_, comRotation_);
    body_->setWorldTransform(centreOfMass);
    // A kinematic body's velocity comes from the last pose to this one; a teleport has none.
    if (teleport) body_->setInterpolationWorldTransform(centreOfMass);
    // The world-space inertia depends on the rotation that was just set.
    if (dynamic()) body_->updateInertiaTensor();
    movedThisStep_ = true;
    if (!inWorld_) return;
    world_->dynamics().updateSingleAabb(body_.get());
    body_->activate(true);  // kinematic bodies only wake when forced
}

void Rigidbody::SyncPose(bool moved) {
    if (!inWorld_) return;
    if (pendingPosition_ || pendingRotation_) {
        // A pending move wins over a transform change. A kinematic body is not teleported, so it
        // gains velocity from the move. The request stays set because WriteBack still has to copy
        // it to the transform.
        PlaceAt(pendingPosition_.value_or(objectPosition()), pendingRotation_.value_or(objectRotation()), dynamic());
        return;
    }
    if (!moved) return;
    const Transform& t = transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    // Filters out poses already exchanged, such as those WriteBack stored itself.
    if (position == lastPosition_ && rotation == lastRotation_) return;
    lastPosition_ = position;
    lastRotation_ = rotation;
    PlaceAt(position, rotation, true);
}

void Rigidbody::WriteBack() {
    Transform& t = transform();
    const bool moved = movedThisStep_;
    movedThisStep_ = false;
    if (dynamic()) {
        pendingPosition_.reset();
        pendingRotation_.reset();
        // A sleeping body has not moved, so its transform is left alone.
        if (!body_->isActive()) return;
        t.SetPosition(objectPosition());
        t.SetRotation(objectRotation());
    } else if (pendingPosition_ || pendingRotation_) {
        if (pendingPosition_) t.SetPosition(*pendingPosition_);
        if (pendingRotation_) t.SetRotation(*pendingRotation_);
        pendingPosition_.reset();
        pendingRotation_.reset();
    } else {
        // A kinematic body that stood still this step stops keeping its neighbours awake.
        if (!moved) body_->setActivationState(ISLAND_SLEEPING);
        return;
    }
    // Read back from the transform rather than from Bullet, so the exact comparison in SyncPose
    // matches what the getters return.
    lastPosition_ = t.position();
    lastRotation_ = t.rotation();
    t.hasChanged = false;
    for (Collider* c : colliders_)
        if (c->appliedTrigger_) c->PlaceStandalone();
}

// A lone collider may be used without a compound, so the index can be out of range; the first
// collider is then the answer, or null if the body has only triggers or nothing.
Collider* Rigidbody::ColliderAtChild(int index) const {
    if (index >= 0 && size_t(index) < childColliders_.size()) return childColliders_[size_t(index)];
    return childColliders_.empty() ? nullptr : childColliders_.front();
}

}  // namespace engine
