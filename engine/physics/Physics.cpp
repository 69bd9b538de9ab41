/*
 * Answers ray, sphere-sweep and overlap queries on the Bullet world. The public calls go through
 * SyncedWorld first, so pending changes are in the simulation before it is searched. QueryFilter
 * then decides which objects a query may see, and Bullet callbacks gather the raw hits. Ray and
 * sweep hits are mapped back to colliders with PhysicsWorld::ColliderOf, and their fractions of
 * the swept length become distances. The sphere sweep also runs the overlap query, for what it
 * touches at its start.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletConversions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/OverlapCollector.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The comma expression makes the registration part of a constant's initializer, so it runs during
// static initialization without an explicit call.
[[maybe_unused]] const bool resetRegistered = (World::AddStaticReset([] { Physics::queriesHitTriggers = true; }), true);

PhysicsWorld& SyncedWorld() {
    PhysicsWorld& world = *World::Current().Get<PhysicsWorld>();
    world.SyncTransforms();
    return world;
}

bool HitsTriggers(QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::UseGlobal ? Physics::queriesHitTriggers
                                                          : triggers == QueryTriggerInteraction::Collide;
}

/// Which simulation objects a query may see: by the layer of their scene object, and triggers
/// only when asked.
struct QueryFilter {
    int layerMask;
    bool triggers;

    // The user index must be checked before the user pointer is cast, because it tells whether
    // that points to a Collider or a Rigidbody. A missing contact response marks a trigger. The
    // layer is a bit number: layer 3 passes when the mask contains 1 << 3 = 8, and the range check
    // keeps the shift within 32 bits.
    bool Accepts(const btCollisionObject& o) const {
        const int kind = o.getUserIndex();
        if (kind != PhysicsWorld::kColliderObject && kind != PhysicsWorld::kBodyObject) return false;
        if (!triggers && !o.hasContactResponse()) return false;
        const SceneObject& owner = kind == PhysicsWorld::kColliderObject
                                       ? static_cast<const Collider*>(o.getUserPointer())->gameObject()
                                       : static_cast<const Rigidbody*>(o.getUserPointer())->gameObject();
        return owner.layer >= 0 && owner.layer < 32 && (layerMask & (1 << owner.layer)) != 0;
    }
};

/// Bullet needs an end point: an unbounded query ends where it leaves the box around every
/// object (`reach` wider for a sphere), or at once if it never enters that box.
float ReachableDistance(PhysicsWorld& world, const Ray& ray, float maxDistance, float reach) {
    if (std::isfinite(maxDistance)) return maxDistance;
    btVector3 min, max;
    world.dynamics().getBroadphase()->getBroadphaseAabb(min, max);
    float enter = 0.0f, leave = std::numeric_limits<float>::max();
    // The ray is inside the box where its spans between the two planes of each axis overlap. With
    // planes at x = -11 and 11, a ray from x = -20 along +x gets t1 = 9 and t2 = 31, so the query
    // ends at 31. From x = 20 it gets -31 and -9; leave drops below enter, which starts at 0, and
    // the result is 0.
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = min[axis] - reach - 1.0f, hi = max[axis] + reach + 1.0f;
        const float o = ray.origin[axis], d = ray.direction[axis];
        // A direction near zero cannot be divided by. Such a ray is between the two planes, or
        // outside them, for its whole length.
        if (std::abs(d) < 1e-12f) {
            if (o < lo || o > hi) return 0.0f;
            continue;
        }
        const float t1 = (lo - o) / d, t2 = (hi - o) / d;
        enter = std::max(enter, std::min(t1, t2));
        leave = std::min(leave, std::max(t1, t2));
    }
    return enter <= leave ? leave : 0.0f;
}

// Keeps one hit, the nearest so far: lowering m_closestHitFraction makes Bullet discard candidates
// further along the ray.
struct NearestRayHit : btCollisionWorld::RayResultCallback {
    explicit NearestRayHit(QueryFilter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accepts(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        // For a compound shape Bullet passes the child's index here, which ColliderOf needs to
        // pick the right collider of a body.
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
    QueryFilter filter;
    int child = -1;
    btVector3 normal{0, 0, 0};
};

struct AllSweepHits : btCollisionWorld::ConvexResultCallback {
    struct Hit {
        const btCollisionObject* object;
        int child;
        float fraction;
        btVector3 point, normal;
    };
    explicit AllSweepHits(QueryFilter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accepts(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hits.push_back({r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1,
                        r.m_hitFraction, r.m_hitPointLocal, n});
        return m_closestHitFraction;  // unchanged: keep finding the ones further on
    }
    QueryFilter filter;
    std::vector<Hit> hits;
};

glm::vec3 UnitOrZero(const btVector3& v) {
    const glm::vec3 g = ToGlm(v);
    const float length = glm::length(g);
    return length > 0.0f ? g / length : g;
}

std::vector<Collider*> Overlapping(PhysicsWorld& world, const glm::vec3& centre, float radius, QueryFilter filter) {
    // The lower limit keeps a zero or negative radius from making a degenerate sphere. The probe
    // is not added to the world; it only has to live through the contactTest call.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
    OverlapCollector found(probe, [filter](const btCollisionObject& o) { return filter.Accepts(o); });
    world.dynamics().contactTest(&probe, found);
    // A member of a local object is not moved implicitly; without std::move the vector would be
    // copied.
    return std::move(found.colliders);
}

}  // namespace

void Physics::SyncTransforms() { SyncedWorld(); }

// Casts a segment of finite length and scales the hit fraction back: 0.25 of a 40 m segment is a
// distance of 10. `hit` is written only when the result is true.
bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld& world = SyncedWorld();
    const Ray unit(ray.origin, ray.direction);
    const glm::vec3 direction = unit.direction;
    const float length = ReachableDistance(world, unit, maxDistance, 0.0f);
    if (glm::length(direction) == 0.0f || !(length > 0.0f)) return false;
    const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + direction * length);
    NearestRayHit nearest(QueryFilter{layerMask, HitsTriggers(triggers)});
    world.dynamics().rayTest(from, to, nearest);
    if (!nearest.hasHit()) return false;
    Collider* collider = PhysicsWorld::ColliderOf(nearest.m_collisionObject, nearest.child);
    if (!collider) return false;
    hit.distance = nearest.m_closestHitFraction * length;
    hit.point = ray.origin + direction * hit.distance;
    hit.normal = UnitOrZero(nearest.normal);
    hit.collider = collider;
    hit.rigidbody = collider->attachedRigidbody();
    return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers) {
    PhysicsWorld& world = SyncedWorld();
    const QueryFilter filter{layerMask, HitsTriggers(triggers)};
    const Ray unit(ray.origin, ray.direction);
    const glm::vec3 direction = unit.direction;
    const float length = ReachableDistance(world, unit, maxDistance, radius);
    std::vector<RaycastHit> hits;
    // Unlike in Raycast, a length of zero goes on, so a sphere that does not travel still reports
    // what it overlaps.
    if (glm::length(direction) == 0.0f || !(length >= 0.0f)) return hits;

    // The sweep misses what the sphere already overlaps where it starts: ask for those first.
    for (Collider* c : Overlapping(world, ray.origin, radius, filter))
        hits.push_back({ray.origin, -direction, 0.0f, c, c->attachedRigidbody()});

    btSphereShape sphere(std::max(radius, 1e-4f));
    const btTransform from(btQuaternion::getIdentity(), ToBt(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(ray.origin + direction * length));
    AllSweepHits sweep(filter);
    world.dynamics().convexSweepTest(&sphere, from, to, sweep);
    for (const AllSweepHits::Hit& h : sweep.hits) {
        Collider* c = PhysicsWorld::ColliderOf(h.object, h.child);
        if (!c) continue;
        const float distance = h.fraction * length;
        // The collider may already be listed, from the start overlap or an earlier sweep hit, and
        // the smaller distance wins: a hit at 3.1 replaces one at 4.2, while an overlap at 0
        // stays.
        auto same = std::find_if(hits.begin(), hits.end(), [c](const RaycastHit& x) { return x.collider == c; });
        if (same != hits.end()) {
            if (same->distance <= distance) continue;
            hits.erase(same);
        }
        hits.push_back({ToGlm(h.point), UnitOrZero(h.normal), distance, c, c->attachedRigidbody()});
    }
    // Stability keeps equal distances in the order found, so start overlaps stay ahead of sweep
    // hits at distance 0.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& centre, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld& world = SyncedWorld();
    return Overlapping(world, centre, radius, QueryFilter{layerMask, HitsTriggers(triggers)});
}

}  // namespace engine
