/*
 * Runs the Bullet simulation for colliders, bodies and joints and turns its contacts into
 * behaviour callbacks. Components join and leave through Add and Remove; while colliders and
 * bodies are members their transforms are watched, so moves gather in a list. SyncTransforms
 * carries these moves and changed fields into Bullet. FixedStep calls it, applies the joint
 * drives, steps, writes the bodies back and compares the touching pairs with those of the step
 * before to find what began or ended. The pair lists hold raw pointers, so a collider must be
 * forgotten when it leaves.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

#include "engine/log/Log.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/OverlapCollector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_SUBSYSTEM(PhysicsWorld, 20);

namespace {

const btVector3 kGravity(0.0f, -9.81f, 0.0f);
// Contact points closer than this count as touching (Bullet keeps points a little apart too).
constexpr float kTouchDistance = 0.005f;
// Slack around a box whose sleeping neighbours are woken.
constexpr float kWakeMargin = 0.05f;
// How long a body stays below the sleeping speeds before it sleeps: long enough for a slow roll
// to show, short enough that a tumbled heap rests soon after it stopped.
constexpr float kSecondsBeforeSleep = 0.5f;

template <class F>
void ForEachEnabledBehaviour(SceneObject& object, F&& call) {
    // Indexing with a size read anew each round survives growth of the list, where iterators would
    // dangle. A component added by a callback is visited too if it is enabled.
    const auto& components = object.components();
    for (size_t i = 0; i < components.size(); ++i) {  // a callback may add components
        Behaviour* b = components[i].get();
        if (b->isActiveAndEnabled()) call(*b);
    }
}

// `pairs` minus `minus`, both sorted by key.
template <class Pair>
std::vector<Pair> Difference(const std::vector<Pair>& pairs, const std::vector<Pair>& minus) {
    // With the last step's pairs {A, B} and this step's {B, C}, last minus now gives the ended A
    // and now minus last the new C; B is in neither.
    std::vector<Pair> out;
    std::set_difference(pairs.begin(), pairs.end(), minus.begin(), minus.end(), std::back_inserter(out),
                        [](const Pair& x, const Pair& y) { return x.key < y.key; });
    return out;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World&)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get())) {
    dynamics_->setGravity(kGravity);
    gDeactivationTime = kSecondsBeforeSleep;  // Bullet keeps it in a global
    // Only moving bodies need new bounds each step; the sync updates whatever game code moved.
    dynamics_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // The world removes every object before its services; this only guards against leftovers.
    while (!joints_.empty()) Remove(*joints_.back());
    while (!bodies_.empty()) Remove(*bodies_.back());
    while (!colliders_.empty()) Remove(*colliders_.back());
}

// The child index matters only for a body, which can hold several colliders. Objects with another
// user index give null, so callers must check the result.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    switch (object->getUserIndex()) {
        case kColliderObject: return static_cast<Collider*>(object->getUserPointer());
        case kBodyObject: return static_cast<Rigidbody*>(object->getUserPointer())->ColliderAtChild(childIndex);
        default: return nullptr;
    }
}

void PhysicsWorld::WakeBodiesIn(const btVector3& min, const btVector3& max) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
            if (body && !body->isStaticOrKinematicObject()) body->activate();
            return true;
        }
    } waker;
    const btVector3 margin(kWakeMargin, kWakeMargin, kWakeMargin);
    broadphase_->aabbTest(min - margin, max + margin, waker);
}

// ---- membership ----

void PhysicsWorld::Add(Collider& c) {
    c.world_ = this;
    c.worldIndex_ = colliders_.size();
    colliders_.push_back(&c);
    c.transform().Watch(moved_);
    // The current fields, scale and trigger flag are recorded as applied together with building
    // the shape, so that later changes are measured against what the shape was built from.
    c.KeepShapeFields();
    c.appliedScale_ = c.transform().lossyScale();
    c.appliedTrigger_ = c.isTrigger;
    c.RebuildShape();
    Rigidbody* body = c.gameObject().GetComponent<Rigidbody>();
    // A body that is not in the simulation yet does not count; the collider then stands alone.
    if (body && body->inWorld_) {
        body->AddCollider(c);
        return;
    }
    c.AddStandalone();
    // The search starts at the parent, since a body on the collider's own object is no mistake.
    // Only a dynamic body above is reported.
    const Transform* parent = c.transform().parent();
    const Rigidbody* above = parent ? parent->gameObject().GetComponentInParent<Rigidbody>() : nullptr;
    if (above && above->inWorld_ && above->dynamic())
        LogError(c.Type().name + " on " + c.name() + ": colliders join a Rigidbody on their own object only; " +
                 "this one stays static under the moving " + above->name());
}

// Constant-time removal: the last entry takes the removed one's place and index.
template <class T>
void PhysicsWorld::SwapRemove(std::vector<T*>& list, T& item) {
    // Removing A from [A, B, C] moves C to index 0 and leaves [C, B], so the order of the list is
    // not kept. The last entry itself is just assigned to its own place and popped. The item must
    // be in the list; its null world_ afterwards marks it as out.
    T* last = list.back();
    list[item.worldIndex_] = last;
    last->worldIndex_ = item.worldIndex_;
    list.pop_back();
    item.world_ = nullptr;
}

void PhysicsWorld::Remove(Collider& c) {
    // Once the pairs are gone, no later comparison can reach a pointer to this collider. It also
    // means that no exit event follows for a trigger pair it was part of.
    Forget(c);
    c.transform().Unwatch();
    c.moved_ = false;
    if (c.body_)
        c.body_->RemoveCollider(c);
    else
        c.RemoveStandalone();
    SwapRemove(colliders_, c);
}

void PhysicsWorld::Add(Rigidbody& b) {
    b.world_ = this;
    b.worldIndex_ = bodies_.size();
    bodies_.push_back(&b);
    b.transform().Watch(moved_);
    b.AddToWorld();
}

void PhysicsWorld::Remove(Rigidbody& b) {
    b.RemoveFromWorld();
    b.transform().Unwatch();
    b.transformMoved_ = false;
    SwapRemove(bodies_, b);
}

void PhysicsWorld::Add(ConfigurableJoint& j) {
    j.world_ = this;
    j.worldIndex_ = joints_.size();
    joints_.push_back(&j);
}

void PhysicsWorld::Remove(ConfigurableJoint& j) {
    SwapRemove(joints_, j);
}

void PhysicsWorld::Forget(Collider& c) {
    auto involves = [&c](const ColliderPair& p) { return p.a == &c || p.b == &c; };
    std::erase_if(triggerPairs_, involves);
    std::erase_if(collisionPairs_, involves);
}

// ---- stepping ----

void PhysicsWorld::TakeMoves() {
    Transform::TakeListed(moved_, syncing_);
    for (Transform* t : syncing_) {
        if (!t->hasChanged) continue;  // a body's own write-back
        t->hasChanged = false;
        // One transform can concern several colliders and a body on the same object, so each
        // component is looked at. The world_ test leaves out those that are not in this
        // simulation.
        for (const auto& component : t->gameObject().components()) {
            if (auto* c = ComponentCast<Collider>(component.get()); c && c->world_ == this) c->moved_ = true;
            else if (auto* b = ComponentCast<Rigidbody>(component.get()); b && b->world_ == this) b->transformMoved_ = true;
        }
    }
}

void PhysicsWorld::SyncTransforms() {
    TakeMoves();
    for (Rigidbody* b : bodies_) b->SyncSettings();
    // Every collider is asked: its fields may have changed without its transform.
    for (Collider* c : colliders_) c->Sync();
    // The moved flag is cleared only after SyncPose has used it, so a move is passed on once.
    for (Rigidbody* b : bodies_) {
        b->SyncPose(b->transformMoved_);
        b->transformMoved_ = false;
    }
}

// The order matters: velocityBeforeStep_ is saved after the drives have added their impulses and
// before the solver changes it, because collision events report the speed before contact. The
// callbacks come last, after the bodies are written back, so game code sees the result of the
// step.
void PhysicsWorld::FixedStep(float dt) {
    SyncTransforms();
    for (ConfigurableJoint* j : joints_) j->ApplyDrives(dt);
    for (Rigidbody* b : bodies_) b->velocityBeforeStep_ = b->velocity();
    // With a maximum of 0 substeps Bullet takes a single step of exactly dt and accumulates no
    // time of its own.
    dynamics_->stepSimulation(dt, 0);
    for (Rigidbody* b : bodies_) b->WriteBack();
    DispatchTriggers();
    DispatchCollisions();
}

// ---- callbacks ----

PhysicsWorld::ColliderPair PhysicsWorld::MakePair(Collider* x, Collider* y) {
    // The lower handle index goes first, so a pair has the same key whichever side was found
    // first: indices 7 and 3 give a key with 3 in the upper half and 7 in the lower. The widening
    // cast must precede the shift to make room for both.
    if (x->Handle().index > y->Handle().index) std::swap(x, y);
    return {(uint64_t(x->Handle().index) << 32) | y->Handle().index, x, y};
}

void PhysicsWorld::SortUnique(std::vector<ColliderPair>& pairs) {
    // Sorting puts duplicates side by side for std::unique and is also what Difference requires of
    // its inputs.
    std::sort(pairs.begin(), pairs.end(), [](const ColliderPair& x, const ColliderPair& y) { return x.key < y.key; });
    pairs.erase(std::unique(pairs.begin(), pairs.end(),
                            [](const ColliderPair& x, const ColliderPair& y) { return x.key == y.key; }),
                pairs.end());
}

void PhysicsWorld::FindTriggerPairs(std::vector<ColliderPair>& pairs) {
    for (Collider* trigger : colliders_) {
        if (!trigger->appliedTrigger_ || !trigger->objectInWorld_) continue;
        const Rigidbody* ownBody = trigger->body_;
        OverlapCollector found(*trigger->object_, [ownBody](const btCollisionObject& o) {
            // A body's trigger does not overlap its own body.
            switch (o.getUserIndex()) {
                case kBodyObject: return !ownBody || o.getUserPointer() != ownBody;
                case kColliderObject:
                    return !ownBody || static_cast<const Collider*>(o.getUserPointer())->body_ != ownBody;
                default: return false;
            }
        });
        dynamics_->contactTest(trigger->object_.get(), found);
        for (Collider* other : found.colliders)
            if (ownBody || other->body_) pairs.push_back(MakePair(trigger, other));  // static pairs stay quiet
    }
    // Two overlapping triggers are found once from each side with the same key; this leaves one
    // entry.
    SortUnique(pairs);
}

void PhysicsWorld::FindCollisionPairs(std::vector<ColliderPair>& pairs) {
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        if (!a->hasContactResponse() || !b->hasContactResponse()) continue;
        // Bullet keeps a manifold while two objects are merely near each other, so its existence
        // alone is no contact. A point at distance 0.003 counts as touching, one at 0.008 does
        // not. The first touching point with a collider on both sides settles the pair.
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() > kTouchDistance) continue;
            Collider* ca = ColliderOf(a, p.m_index0);
            Collider* cb = ColliderOf(b, p.m_index1);
            if (ca && cb) {
                pairs.push_back(MakePair(ca, cb));
                break;
            }
        }
    }
    SortUnique(pairs);
}

void PhysicsWorld::DispatchTriggers() {
    std::vector<ColliderPair> now;
    FindTriggerPairs(now);
    struct Event {
        Ref<Collider> a, b;
        bool enter;
    };
    std::vector<Event> events;
    // Exits are queued ahead of enters, so a behaviour that passes from one trigger to another
    // hears of leaving first.
    for (const ColliderPair& p : Difference(triggerPairs_, now)) events.push_back({p.a, p.b, false});
    for (const ColliderPair& p : Difference(now, triggerPairs_)) events.push_back({p.a, p.b, true});
    // The new list is stored before the callbacks run. If one of them removes a collider, Forget
    // erases its pairs from this list; storing it afterwards would bring the removed pointers
    // back.
    triggerPairs_ = std::move(now);
    // Callbacks may switch colliders or objects off; each event checks that both sides still live.
    for (const Event& e : events) {
        Collider* a = e.a;
        Collider* b = e.b;
        if (!a || !b) continue;
        auto tell = [&e](Collider& self, Collider& other) {
            ForEachEnabledBehaviour(self.gameObject(), [&](Behaviour& x) {
                e.enter ? x.OnTriggerEnter(other) : x.OnTriggerExit(other);
            });
        };
        tell(*a, *b);
        tell(*b, *a);
    }
}

void PhysicsWorld::DispatchCollisions() {
    std::vector<ColliderPair> now;
    FindCollisionPairs(now);
    // After the step a dynamic body's velocity already contains the solver's response to the
    // contact, so the saved one is used. A collider without a body counts as at rest.
    auto velocityOf = [](const Collider& c) {
        const Rigidbody* body = c.body_;
        if (!body) return glm::vec3(0.0f);
        return body->dynamic() ? body->velocityBeforeStep_ : body->velocity();
    };
    struct Event {
        Ref<Collider> a, b;
        glm::vec3 velocityOfBRelativeToA;
    };
    // Velocities are taken for all new pairs before the first callback, which could change them.
    // For a body falling at 5 m/s onto a static floor, the body is told (0, 5, 0) and the floor
    // (0, -5, 0).
    std::vector<Event> events;
    for (const ColliderPair& p : Difference(now, collisionPairs_))
        events.push_back({p.a, p.b, velocityOf(*p.b) - velocityOf(*p.a)});
    collisionPairs_ = std::move(now);
    for (const Event& e : events) {
        Collider* a = e.a;
        Collider* b = e.b;
        if (!a || !b) continue;
        Collision forA{b, b->attachedRigidbody(), e.velocityOfBRelativeToA};
        ForEachEnabledBehaviour(a->gameObject(), [&](Behaviour& x) { x.OnCollisionEnter(forA); });
        Collision forB{a, a->attachedRigidbody(), -e.velocityOfBRelativeToA};
        ForEachEnabledBehaviour(b->gameObject(), [&](Behaviour& x) { x.OnCollisionEnter(forB); });
    }
}

}  // namespace engine
