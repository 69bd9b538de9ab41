/*
 * Measures how findable an object is by placing the camera at each sampled pose and testing a few
 * tap points on the object there. The probe's constructor samples the poses, takes the sight lines
 * and notes where the camera stood; its destructor puts the camera back. `Measure` collects the
 * object's vertices once, moves the camera pose by pose and calls `Findable`, which judges from
 * wherever the camera then stands. A pose counts when one tap point passes the screen area, sight
 * line and sphere cast tests together.
 */
#include "game/levelcheck/Visibility.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/levels/hidden/Objects_Hidden.h"

namespace game {
namespace {

constexpr float kTapRadius = 0.2f;  // the tap search's sphere

// Every vertex the object draws, in world space.
std::vector<glm::vec3> DrawnPoints(const engine::SceneObject& object) {
    std::vector<glm::vec3> points;
    for (auto* renderer : const_cast<engine::SceneObject&>(object).GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!renderer->mesh || !renderer->enabled()) continue;
        const glm::mat4& toWorld = renderer->gameObject().transform().localToWorldMatrix();
        for (const engine::Vertex& v : renderer->mesh->vertices) points.emplace_back(toWorld * glm::vec4(v.position, 1.0f));
    }
    return points;
}

// A hit on a mesh further down the object's hierarchy counts as seeing the object; null, when the
// ray met nothing, does not.
bool Owns(const engine::SceneObject& object, const engine::MeshRenderer* renderer) {
    return renderer && renderer->gameObject().transform().IsChildOf(object.transform());
}

}  // namespace

bool InTapArea(glm::vec2 p) {
    const glm::vec2 screen{float(engine::Screen::width), float(engine::Screen::height)};
    // On a 540 x 960 screen this leaves x from 27 to 513 and y from 115.2 to 816.
    if (p.x < 0.05f * screen.x || p.x > 0.95f * screen.x || p.y < 0.12f * screen.y || p.y > 0.85f * screen.y)
        return false;
    auto* ui = engine::World::Current().Get<engine::UiSystem>();
    return !ui || !ui->IsPointerOverUi(p);
}

// `reach_` must be declared before `poses_`, which is sampled from it. `sight_` is built here too,
// so the scene has to be in its final state before the probe is made, and the camera must outlive
// it.
VisibilityProbe::VisibilityProbe(engine::Camera& camera, const CameraMotionControls& controls, int yawSteps)
    : camera_(camera),
      reach_(CameraReach::Of(controls)),
      poses_(SampleCameraPoses(reach_, yawSteps)),
      keptPosition_(camera.transform().position()),
      keptRotation_(camera.transform().rotation()),
      keptSize_(camera.orthographicSize) {}

VisibilityProbe::~VisibilityProbe() {
    camera_.transform().SetRotation(keptRotation_);
    camera_.transform().SetPosition(keptPosition_);
    camera_.orthographicSize = keptSize_;
}

bool VisibilityProbe::Findable(const Objects_Hidden& findable, const std::vector<glm::vec3>& points) const {
    // Where a player would tap: the middle of what it covers on screen, then halfway to each
    // corner, so that an object partly behind something still counts where it shows.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& p : points) {
        const glm::vec3 v = camera_.WorldToViewportPoint(p);
        // One vertex level with the camera or behind it rejects the whole pose, as its projection
        // would spoil the box.
        if (v.z <= 0.0f) return false;
        lo = glm::min(lo, glm::vec2(v));
        hi = glm::max(hi, glm::vec2(v));
    }
    const glm::vec2 mid = 0.5f * (lo + hi);
    // A box from 0.4 to 0.6 on both axes gives taps at 0.5, 0.5 and at the four pairings of 0.45
    // and 0.55.
    const glm::vec2 taps[] = {mid, glm::mix(mid, lo, 0.5f), glm::mix(mid, hi, 0.5f),
                              glm::mix(mid, glm::vec2(lo.x, hi.y), 0.5f), glm::mix(mid, glm::vec2(hi.x, lo.y), 0.5f)};
    const glm::vec2 screen{float(engine::Screen::width), float(engine::Screen::height)};
    for (const glm::vec2& viewport : taps) {
        if (!InTapArea(viewport * screen)) continue;
        const engine::Ray ray = camera_.ViewportPointToRay(glm::vec3(viewport, 0.0f));
        // The sphere cast below passes over colliders that aren't findable, walls included, so
        // only this test notices that something hides the object.
        if (!Owns(findable.gameObject(), sight_.FirstSeen(ray))) continue;
        // The tap search takes the first findable object along its sphere.
        for (const auto& hit : engine::Physics::SphereCastAll(ray, kTapRadius)) {
            auto* found = hit.collider ? hit.collider->gameObject().GetComponent<Objects_Hidden>() : nullptr;
            if (!found) continue;
            if (found == &findable) return true;
            // Another findable object would take this tap, so the next tap point is tried.
            break;
        }
    }
    return false;
}

Visibility VisibilityProbe::Measure(const Objects_Hidden& findable) {
    Visibility result;
    const std::vector<glm::vec3> points = DrawnPoints(findable.gameObject());
    // No vertices or no poses leaves share and size at 0, and keeps the division by the pose count
    // below valid.
    if (points.empty() || poses_.empty()) return result;
    glm::vec3 lo = points.front(), hi = points.front();
    for (const glm::vec3& p : points) lo = glm::min(lo, p), hi = glm::max(hi, p);
    const glm::vec3 focus = 0.5f * (lo + hi);

    int seen = 0;
    std::vector<float> sizes;
    for (const CameraPose& pose : poses_) {
        PlaceCamera(camera_, reach_, pose, focus);
        if (Findable(findable, points)) ++seen;
        // Sizes come only from poses at the `orthoSize.x` zoom, while the share counts every pose.
        if (pose.orthoSize != reach_.orthoSize.x) continue;
        glm::vec2 a(1e9f), b(-1e9f);
        for (const glm::vec3& p : points) {
            const glm::vec2 v = glm::vec2(camera_.WorldToViewportPoint(p)) * kReferenceScreen;
            a = glm::min(a, v), b = glm::max(b, v);
        }
        sizes.push_back(std::max(b.x - a.x, b.y - a.y));
    }
    result.share = float(seen) / float(poses_.size());
    if (!sizes.empty()) {
        // Finds the median without a full sort; an even count takes the upper middle, so 12 sizes
        // give the seventh smallest.
        std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
        result.sizePx = sizes[sizes.size() / 2];
    }
    return result;
}

}  // namespace game
