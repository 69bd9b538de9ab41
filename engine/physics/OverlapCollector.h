#pragma once
#include <functional>
#include <vector>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine {

class Collider;

/// Gathers the colliders that touch or overlap one query object (btCollisionWorld::contactTest),
/// each once, in the order found. `accepts` filters candidate objects before the narrow phase.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    using Filter = std::function<bool(const btCollisionObject& candidate)>;
    OverlapCollector(const btCollisionObject& query, Filter accepts);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                             const btCollisionObjectWrapper* b, int partB, int indexB) override;

    std::vector<Collider*> colliders;

private:
    const btCollisionObject& query_;
    Filter accepts_;
};

}  // namespace engine
