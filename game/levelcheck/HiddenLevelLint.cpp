/*
 * Checks a hidden-object level in two stages: settings first, then what the camera can see.
 * LintSetUp only reads the handler's fields and candidates, so it runs even without a usable
 * camera. LintVisibility then changes the live scene: it puts the object sets out one at a time,
 * lets the world run, and measures overlaps and visibility. The order matters, because the camera
 * must be initialised with the sets hidden, and the tap colliders need frames to grow before they
 * are probed.
 */
#include <algorithm>
#include <cstdio>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/camera/CameraMotionControls.h"
#include "game/levelcheck/LintRules.h"
#include "game/levelcheck/Visibility.h"
#include "game/levels/bomb/Bomb.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"

namespace game {
namespace {

// Long enough for every findable object's tap collider to have grown to its size.
constexpr int kColliderFrames = 35;

// The pointers are not owned and hold only while the children exist.
std::vector<engine::SceneObject*> Candidates(const engine::SceneObject& parent) {
    std::vector<engine::SceneObject*> out;
    for (int i = 0; i < parent.transform().childCount(); ++i) out.push_back(&parent.transform().GetChild(i)->gameObject());
    return out;
}

// Returns false and leaves bounds untouched when there is no mesh renderer, so callers must check
// before using the box.
bool DrawnBounds(engine::SceneObject& object, engine::Bounds& bounds) {
    bool any = false;
    for (auto* renderer : object.GetComponentsInChildren<engine::MeshRenderer>()) {
        // The first box replaces whatever the caller passed in; merging with that would stretch
        // the result to include it.
        if (!any) bounds = renderer->bounds();
        else bounds.Encapsulate(renderer->bounds());
        any = true;
    }
    return any;
}

std::string Fixed(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, double(value));
    return text;
}

void LintSetUp(const Level_Handler& level, bool bombs, LintReport& report) {
    const engine::SceneObject* self = &level.gameObject();
    const size_t variants = level.multipleObjectsParent.size();
    if (variants == 0) report.Add(self, "multipleObjectsParent lists no object sets");
    if (level.multipleEnvParent.size() != variants || level.multipleObjectsIcons.size() != variants)
        report.Add(self, "multipleObjectsParent, multipleEnvParent and multipleObjectsIcons list " +
                             std::to_string(variants) + ", " + std::to_string(level.multipleEnvParent.size()) + " and " +
                             std::to_string(level.multipleObjectsIcons.size()) + " entries: one each per object set");
    if (level.levelTime <= 0.0f) report.Add(self, "levelTime is " + Fixed(level.levelTime, 1) + ": the clock has no time");
    if (level.objectsToBeFound < 1) report.Add(self, "objectsToBeFound is " + std::to_string(level.objectsToBeFound));
    // The cast keeps the comparison signed: a negative objectsToBeFound would otherwise turn into
    // a huge count.
    if (int(level.icon_.size()) < level.objectsToBeFound)
        report.Add(self, "icon_ has " + std::to_string(level.icon_.size()) + " entries for " +
                             std::to_string(level.objectsToBeFound) + " objects to find");
    // The tutorial lists its objects itself; any other level sets nothing up without one.
    if (!level.findableObjects && level.objs_Hidden.empty())
        report.Add(self, "findableObjects is empty: set-up stops and the level can never be won");
    for (size_t k = 0; k < variants; ++k) {
        const engine::SceneObject* parent = level.multipleObjectsParent[k].get();
        const std::string which = "[" + std::to_string(k) + "]";
        if (!parent) {
            report.Add(self, "multipleObjectsParent" + which + " is empty");
            continue;
        }
        // The other two lists may be shorter than the first, hence the bounds test before each
        // lookup.
        if (k < level.multipleEnvParent.size() && !level.multipleEnvParent[k])
            report.Add(self, "multipleEnvParent" + which + " is empty");
        if (k < level.multipleObjectsIcons.size() && !level.multipleObjectsIcons[k])
            report.Add(self, "multipleObjectsIcons" + which + " is empty");
        const std::vector<engine::SceneObject*> candidates = Candidates(*parent);
        if (int(candidates.size()) < level.objectsToBeFound)
            report.Add(parent, "has " + std::to_string(candidates.size()) + " candidates for objectsToBeFound " +
                                   std::to_string(level.objectsToBeFound));
        for (engine::SceneObject* candidate : candidates) {
            if (!candidate->GetComponent<engine::Renderer>()) report.Add(candidate, "has no renderer");
            if (!candidate->GetComponent<engine::Collider>()) report.Add(candidate, "has no collider");
            if (!bombs) continue;
            const Bomb* bomb = candidate->GetComponent<Bomb>();
            if (!bomb) report.Add(candidate, "an object to find in a bomb level without a Bomb");
            else if (!bomb->camPos) report.Add(candidate, "Bomb.camPos is empty: the camera has nowhere to cut to");
        }
    }
}

// Shows or hides set k with its environment; k must be a valid index into multipleObjectsParent,
// which is read unchecked. Hiding touches just the two parents, while showing also switches on
// each candidate and gives it an Objects_Hidden, which the probe measures.
void SetOut(const Level_Handler& level, size_t k, bool on) {
    if (k < level.multipleEnvParent.size() && level.multipleEnvParent[k]) level.multipleEnvParent[k]->SetActive(on);
    engine::SceneObject* parent = level.multipleObjectsParent[k].get();
    if (!parent) return;
    parent->SetActive(on);
    if (!on) return;
    for (engine::SceneObject* candidate : Candidates(*parent)) {
        candidate->SetActive(true);
        // Added once: a candidate that already has one keeps it.
        if (!candidate->GetComponent<Objects_Hidden>()) candidate->AddComponent<Objects_Hidden>();
    }
}

// Compares each pair once, by boxes aligned to the axes, so a slanted or hollow shape can count as
// overlapping before its mesh touches. The finding goes to the earlier of the two.
void LintOverlaps(const std::vector<engine::SceneObject*>& candidates, LintReport& report) {
    constexpr float kTolerance = 0.005f;
    std::vector<engine::Bounds> boxes(candidates.size());
    std::vector<bool> drawn(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) drawn[i] = DrawnBounds(*candidates[i], boxes[i]);
    for (size_t i = 0; i < candidates.size(); ++i)
        for (size_t j = i + 1; j < candidates.size(); ++j) {
            if (!drawn[i] || !drawn[j]) continue;
            // Depth per axis is the smaller maximum less the larger minimum: spans 0 to 2 and 1.5
            // to 3 give 0.5, spans 0 to 1 and 1.2 to 2 give -0.2.
            const glm::vec3 depth = glm::min(boxes[i].max(), boxes[j].max()) - glm::max(boxes[i].min(), boxes[j].min());
            // Boxes overlap only if they do so on all three axes, hence the smallest depth. The
            // tolerance lets objects that rest on each other pass.
            if (std::min({depth.x, depth.y, depth.z}) > kTolerance)
                report.Add(candidates[i], "overlaps " + candidates[j]->name);
        }
}

void LintVisibility(const Level_Handler& level, engine::Camera& camera, CameraMotionControls& controls,
                    const LintOptions& options, LintReport& report) {
    // Sets may be active in the loaded scene; one left on could be measured as part of the room.
    for (size_t k = 0; k < level.multipleObjectsParent.size(); ++k) SetOut(level, k, false);
    // As at set-up: the camera measures the room before an object set is out.
    controls.InitCameraControls();
    for (size_t k = 0; k < level.multipleObjectsParent.size(); ++k) {
        engine::SceneObject* parent = level.multipleObjectsParent[k].get();
        if (!parent) continue;
        SetOut(level, k, true);
        // The tap colliders grow over several frames; probing at once would test them before they
        // reach full size.
        engine::World::Current().RunFrames(kColliderFrames);
        const std::vector<engine::SceneObject*> candidates = Candidates(*parent);
        LintOverlaps(candidates, report);
        VisibilityProbe probe(camera, controls, options.yawSteps);
        for (engine::SceneObject* candidate : candidates) {
            const Objects_Hidden* findable = candidate->GetComponent<Objects_Hidden>();
            // LintSetUp has already reported a candidate without a renderer.
            if (!findable || !candidate->GetComponent<engine::Renderer>()) continue;
            const Visibility seen = probe.Measure(*findable);
            // This test and the size test below are independent, so one object can get both
            // findings.
            if (seen.share <= 0.0f)
                report.Add(candidate, "not visible: no pose of the camera (" + std::to_string(probe.poseCount()) +
                                          " sampled) shows it where a tap would find it");
            if (seen.sizePx < kFingertipPx)
                report.Add(candidate, Fixed(seen.sizePx, 0) + " px on a 540x960 screen at the closest zoom: under a fingertip (" +
                                          Fixed(kFingertipPx, 0) + " px)");
        }
        // Hidden again before the next set, whose objects it could otherwise cover.
        SetOut(level, k, false);
    }
}

}  // namespace

void LintHiddenLevel(Level_Handler& level, bool bombs, const LintOptions& options, LintReport& report) {
    LintSetUp(level, bombs, report);
    engine::Camera* camera = engine::Camera::main();
    CameraMotionControls* controls = camera ? camera->gameObject().GetComponent<CameraMotionControls>() : nullptr;
    if (!controls) {
        // Without a camera there is no object to name, and the finding carries an empty path.
        report.Add(camera ? &camera->gameObject() : nullptr, "no main camera with CameraMotionControls");
        return;
    }
    if (!controls->target) {
        report.Add(&controls->gameObject(), "CameraMotionControls.target is empty");
        return;
    }
    // Reported without stopping: the visibility stage still runs.
    if (!camera->orthographic) report.Add(&camera->gameObject(), "the camera is not orthographic: its zoom does nothing");
    LintVisibility(level, *camera, *controls, options, report);
}

}  // namespace game
