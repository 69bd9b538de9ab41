/*
 * Turns the contacts Bullet reports for one query object into a list of distinct colliders. Bullet
 * first asks needsCollision about a candidate; contacts with those let through arrive in
 * addSingleResult, which works out the collider opposite the query and adds it once.
 */
#include "engine/physics/OverlapCollector.h"

#include <algorithm>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

OverlapCollector::OverlapCollector(const btCollisionObject& query, Filter accepts)
    : query_(query), accepts_(std::move(accepts)) {}

bool OverlapCollector::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* candidate = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return candidate != &query_ && accepts_(*candidate);
}

btScalar OverlapCollector::addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int indexA,
                                           const btCollisionObjectWrapper* b, int, int indexB) {
    // The query may come in on either side, so the other side and its index are picked by
    // identity.
    const bool aIsQuery = a->getCollisionObject() == &query_;
    const btCollisionObjectWrapper* other = aIsQuery ? b : a;
    // The wrapper carries the leaf shape (a part of a body's compound), which knows its collider.
    auto* found = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
    // A leaf shape without a collider pointer falls back to the object's own user data.
    if (!found) found = PhysicsWorld::ColliderOf(other->getCollisionObject(), aIsQuery ? indexB : indexA);
    if (found && std::find(colliders.begin(), colliders.end(), found) == colliders.end()) colliders.push_back(found);
    return 0.0f;
}

}  // namespace engine
