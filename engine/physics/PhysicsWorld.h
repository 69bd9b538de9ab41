#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Subsystem.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btVector3;

namespace engine {

class Collider;
class ConfigurableJoint;
class Rigidbody;
class Transform;
class World;

/// The Bullet world behind the physics components. Each fixed step: bring Bullet up to date with
/// game-side changes, apply joint drives, step once, write dynamic poses back to their
/// transforms, then raise trigger and collision callbacks.
class PhysicsWorld final : public Subsystem {
public:
    /// Broadphase groups: triggers pair with nothing in the dynamics (their overlaps are
    /// queried each step instead).
    static constexpr int kDynamicGroup = 1;
    static constexpr int kStaticGroup = 2;
    static constexpr int kTriggerGroup = 64;
    /// What btCollisionObject::getUserIndex() says the user pointer is.
    static constexpr int kColliderObject = 1;
    static constexpr int kBodyObject = 2;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    void FixedStep(float dt) override;
    /// Pushes what game code changed since the last call (transforms, fields) to Bullet.
    void SyncTransforms();

    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    /// What the world simulates now, for leak checks.
    size_t ColliderCount() const { return colliders_.size(); }
    size_t BodyCount() const { return bodies_.size(); }
    /// The collider behind a Bullet object; `childIndex` picks the part of a body's shape.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    /// Wakes sleeping bodies that touch the box: something they rested on moved or left.
    void WakeBodiesIn(const btVector3& min, const btVector3& max);

    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);
    void Add(ConfigurableJoint& j);
    void Remove(ConfigurableJoint& j);

private:
    template <class T>
    static void SwapRemove(std::vector<T*>& list, T& item);
    /// Two colliders in a fixed order (by object index), so callbacks come in the same order on
    /// every run.
    struct ColliderPair {
        uint64_t key;
        Collider* a;
        Collider* b;
    };
    static ColliderPair MakePair(Collider* x, Collider* y);
    static void SortUnique(std::vector<ColliderPair>& pairs);
    void FindTriggerPairs(std::vector<ColliderPair>& pairs);
    void FindCollisionPairs(std::vector<ColliderPair>& pairs);
    void DispatchTriggers();
    void DispatchCollisions();
    void Forget(Collider& c);
    /// Flags the colliders and the body on each transform that moved since the last sync.
    void TakeMoves();

    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<ConfigurableJoint*> joints_;
    std::vector<Transform*> moved_;  // transforms of colliders and bodies moved since the last sync
    std::vector<Transform*> syncing_;
    std::vector<ColliderPair> triggerPairs_;    // overlapping after the last step
    std::vector<ColliderPair> collisionPairs_;  // touching after the last step
};

}  // namespace engine
