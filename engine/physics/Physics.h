#pragma once
#include <limits>
#include <vector>
#include <glm/glm.hpp>

#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider;

/// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  // as Physics::queriesHitTriggers says
    Ignore,
    Collide,
};

/// Queries against the running simulation. Each first brings the simulation up to date with
/// what game code changed (transforms, collider fields), so it sees the scene as it is now.
/// Disabled colliders and inactive objects are never hit. Layer masks select objects by layer.
struct Physics {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    /// Whether queries hit triggers unless a query says otherwise. Reset to true with each World.
    static inline bool queriesHitTriggers = true;

    /// The nearest hit within `maxDistance` (may be kInfinity); false if there is none.
    static bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider a sphere of `radius` meets while its centre travels along the ray, nearest
    /// first, one hit per collider. Colliders the sphere already overlaps at the start come first
    /// with distance 0, the ray's origin as point and the reversed direction as normal.
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                                 int layerMask = LayerMask::kDefaultRaycastLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider touching or inside the sphere, in no particular order.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius,
                                                int layerMask = LayerMask::kEverything,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Brings the simulation up to date now; queries and steps do this themselves.
    static void SyncTransforms();
};

}  // namespace engine
