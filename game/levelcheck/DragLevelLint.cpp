/*
 * Checks match and sort levels from their settings and colliders, without playing them.
 * LintMatchLevel and LintSortLevel go through the handler's own fields, and stop early if
 * objectsParent is empty because the remaining rules need its children. Both then hand over to
 * LintDraggables for the objects and LintScatterBox for the space they are scattered in. Findings
 * go into the shared report and checking mostly carries on, so one run can list several problems.
 */
#include <algorithm>
#include <cstdio>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/levelcheck/LintRules.h"
#include "game/levels/match/DragRigidbody.h"
#include "game/levels/match/MatchCamera.h"
#include "game/levels/match/MatchObjects.h"
#include "game/levels/match/MatchObjectsHandler.h"
#include "game/levels/sort/SortObjectsHandler.h"
#include "game/levels/sort/SortedObjectContainer.h"

namespace game {
namespace {

std::string Point(glm::vec3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", double(p.x), double(p.y), double(p.z));
    return text;
}

// The first thing that holds objects in along the ray: a static, solid collider.
const engine::RaycastHit* FirstWall(const std::vector<engine::RaycastHit>& hits) {
    // Hits with a rigidbody are passed over: something that can move holds nothing in. The result
    // points into hits, so the caller has to keep that vector alive while using it.
    for (const engine::RaycastHit& hit : hits)
        if (hit.collider && !hit.rigidbody) return &hit;
    return nullptr;
}

}  // namespace

// Looks at direct children only. The physics parts must sit on the child itself, while a renderer
// may be further down, as with a model under an empty root.
void LintDraggables(const engine::SceneObject& parent, LintReport& report) {
    for (int i = 0; i < parent.transform().childCount(); ++i) {
        engine::SceneObject& candidate = parent.transform().GetChild(i)->gameObject();
        if (!candidate.GetComponent<engine::Rigidbody>()) report.Add(&candidate, "has no Rigidbody: it cannot be dragged");
        if (!candidate.GetComponent<engine::Collider>()) report.Add(&candidate, "has no collider: it cannot be picked");
        if (!candidate.GetComponent<DragRigidbody>()) report.Add(&candidate, "has no DragRigidbody: it cannot be dragged");
        if (!candidate.GetComponentInChildren<engine::Renderer>(true)) report.Add(&candidate, "has no renderer");
    }
}

// Tests the box by its eight corners: first outward from the centre for a wall in between, then
// straight down for a floor. The level's colliders must already be in the physics world.
void LintScatterBox(const engine::SceneObject& owner, glm::vec3 min, glm::vec3 max, LintReport& report) {
    // One reversed axis is enough to stop, as the corners would no longer mark a real box.
    if (glm::any(glm::greaterThan(min, max))) {
        report.Add(&owner, "scatter box " + Point(min) + " to " + Point(max) + ": a minimum corner above its maximum");
        return;
    }
    constexpr float kThin = 0.01f;
    const auto ignore = engine::QueryTriggerInteraction::Ignore;
    const glm::vec3 centre = 0.5f * (min + max);
    for (int c = 0; c < 8; ++c) {
        // The three low bits of c pick the axes: c = 5 is binary 101, so max.x, min.y, max.z.
        const glm::vec3 corner((c & 1) ? max.x : min.x, (c & 2) ? max.y : min.y, (c & 4) ? max.z : min.z);
        const std::string where = "scatter box corner " + Point(corner);
        const glm::vec3 out = corner - centre;
        // A box shrunk to a point has its corners at the centre and no direction to cast in; only
        // the floor test is left.
        if (glm::length(out) > 0.0f) {
            // The length ends the cast at the corner, so a wall well past it does not count.
            const auto hits = engine::Physics::SphereCastAll(engine::Ray(centre, out), kThin, glm::length(out),
                                                             engine::LayerMask::kEverything, ignore);
            if (const engine::RaycastHit* wall = FirstWall(hits)) {
                report.Add(&owner, where + " lies beyond " + PathOf(&wall->collider->gameObject()) + ": outside the room");
                // A corner past a wall is already reported; whether there is floor out there would
                // add nothing.
                continue;
            }
        }
        const auto below = engine::Physics::SphereCastAll(engine::Ray(corner, glm::vec3(0.0f, -1.0f, 0.0f)), kThin,
                                                          engine::Physics::kInfinity, engine::LayerMask::kEverything,
                                                          ignore);
        if (!FirstWall(below)) report.Add(&owner, where + " has no floor under it: objects fall out of the room");
    }
}

void LintMatchLevel(MatchObjectsHandler& level, LintReport& report) {
    const engine::SceneObject* self = &level.gameObject();
    if (level.levelTime <= 0.0f) report.Add(self, "levelTime is not above 0: the clock has no time");
    if (!level.matchObjectCol) report.Add(self, "matchObjectCol is empty: there is no station");
    else if (!level.matchObjectCol->gameObject().GetComponent<MatchObjects>())
        report.Add(&level.matchObjectCol->gameObject(), "matchObjectCol has no MatchObjects beside it");
    if (!level.objectsParent) {
        report.Add(self, "objectsParent is empty: there is nothing to match");
        return;
    }
    const int candidates = level.objectsParent->transform().childCount();
    if (candidates < 2) report.Add(level.objectsParent.get(), "has " + std::to_string(candidates) + " candidates: a match level needs two");
    // Set-up keeps one candidate out of play: at most all but one kind come in.
    const int pairs = std::clamp(level.objectsAllowed, 0, std::max(candidates - 1, 0));
    if (level.objectsAllowed > pairs)
        report.Add(self, "objectsAllowed " + std::to_string(level.objectsAllowed) + " with " + std::to_string(candidates) +
                             " candidates: only " + std::to_string(pairs) + " pairs come into play");
    // With no pairs in play every target fails here, as nothing from 1 up fits.
    if (level.objectToCollect < 1 || level.objectToCollect > pairs)
        report.Add(self, "objectToCollect " + std::to_string(level.objectToCollect) + " with " + std::to_string(pairs) +
                             " pairs in play: the counter cannot reach it");
    LintDraggables(*level.objectsParent, report);
    LintScatterBox(*self, level.minRandomRange, level.maxRandomRange, report);
}

void LintSortLevel(SortObjectsHandler& level, LintReport& report) {
    const engine::SceneObject* self = &level.gameObject();
    if (!level.camera) report.Add(self, "camera is empty: nothing can be dragged");
    if (!level.objectsParent) {
        report.Add(self, "objectsParent is empty: there is nothing to sort");
        return;
    }
    const int candidates = level.objectsParent->transform().childCount();
    const auto& range = level.objectsToSpawnMinMaxRange;
    // The size comes first, so the entries are read only when both exist.
    if (range.size() != 2 || range[0] < 1 || range[0] >= range[1]) {
        report.Add(self, "objectsToSpawnMinMaxRange needs two entries, low from 1 and below high");
    } else {
        const int kinds = range[1] - 1;  // the most the draw can ask for
        if (kinds > candidates)
            report.Add(self, "objectsToSpawnMinMaxRange asks for up to " + std::to_string(kinds) + " kinds of " +
                                 std::to_string(candidates) + " candidates");
        // At most four containers are asked for: a range of 2 and 7 allows 6 kinds but needs 4,
        // while 2 and 4 allows 3 and needs 3.
        const int needed = std::min(4, kinds);
        if (int(level.objectContainers.size()) < needed)
            report.Add(self, "objectContainers has " + std::to_string(level.objectContainers.size()) + " for up to " +
                                 std::to_string(needed) + " kinds");
    }
    for (size_t i = 0; i < level.objectContainers.size(); ++i) {
        const SortedObjectContainer* container = level.objectContainers[i].get();
        if (!container) {
            // An empty slot has no object to name, so the finding goes to the handler with the
            // index.
            report.Add(self, "objectContainers[" + std::to_string(i) + "] is empty");
            continue;
        }
        if (!container->ContainerLid) report.Add(&container->gameObject(), "ContainerLid is empty");
        if (!container->nameText) report.Add(&container->gameObject(), "nameText is empty");
    }
    if (level.spawnObjectCloneMinRange < 1 || level.spawnObjectCloneMinRange >= level.spawnObjectCloneMaxRange)
        report.Add(self, "spawnObjectCloneMinRange and spawnObjectCloneMaxRange need 1 <= min < max");
    LintDraggables(*level.objectsParent, report);
    LintScatterBox(*self, level.minRandomRange, level.maxRandomRange, report);
}

}  // namespace game
