#include "game/bot/DragPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/levels/match/DragRigidbody.h"
#include "game/levels/match/MatchCamera.h"
#include "game/levels/match/MatchObjects.h"
#include "game/levels/match/MatchObjectsHandler.h"
#include "game/levels/sort/SortObjectsHandler.h"
#include "game/levels/sort/SortedObjectContainer.h"

namespace game {
namespace {

constexpr float kDragSeconds = 0.8f;

glm::vec2 ScreenPoint(const glm::vec3& world) {
    engine::Camera* cam = engine::Camera::main();
    return cam ? glm::vec2(cam->WorldToScreenPoint(world)) : glm::vec2(-1.0f);
}

/// Where a touch would pick `object` now: its middle on screen if the pick ray meets it there,
/// else a point halfway to one of its box's corners (a finger takes whatever part shows).
bool PickPoint(DragRigidbody& object, int layerMask, glm::vec2& point) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || object.colliders.empty() || !object.colliders[0] || !object.colliders[0]->enabled()) return false;
    const engine::Bounds box = object.colliders[0]->bounds();
    const glm::vec2 screen{float(engine::Screen::width), float(engine::Screen::height)};
    auto* ui = engine::World::Current().Get<engine::UiSystem>();
    auto reaches = [&](const glm::vec3& world) {
        const glm::vec3 p = cam->WorldToScreenPoint(world);
        if (p.z <= 0.0f || p.x < 0.02f * screen.x || p.x > 0.98f * screen.x || p.y < 0.02f * screen.y ||
            p.y > 0.9f * screen.y)
            return false;
        if (ui && ui->IsPointerOverUi(glm::vec2(p))) return false;
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(cam->ScreenPointToRay(p), 1000.0f, layerMask, hit) ||
            &hit.collider->gameObject() != &object.gameObject())
            return false;
        point = glm::vec2(p);
        return true;
    };
    if (reaches(box.center)) return true;
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f})
                if (reaches(box.center + glm::vec3(x, y, z) * box.extents)) return true;
    return false;
}

/// The draggable object the pick ray meets first where `object` shows on screen, if another.
DragRigidbody* CoverOf(DragRigidbody& object, int layerMask) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || object.colliders.empty() || !object.colliders[0]) return nullptr;
    const glm::vec3 p = cam->WorldToScreenPoint(object.colliders[0]->bounds().center);
    engine::RaycastHit hit;
    if (p.z <= 0.0f || !engine::Physics::Raycast(cam->ScreenPointToRay(p), 1000.0f, layerMask, hit)) return nullptr;
    DragRigidbody* cover = hit.collider->gameObject().GetComponent<DragRigidbody>();
    return cover != &object ? cover : nullptr;
}

/// Drags aside what covers one of the loose objects named `name`; false if nothing does.
bool MoveCoverOfOne(engine::ScriptedInput& input, const std::string& name, const std::vector<DragRigidbody*>& loose,
                    int layerMask) {
    for (DragRigidbody* d : loose) {
        if (d->gameObject().name != name) continue;
        DragRigidbody* cover = CoverOf(*d, layerMask);
        glm::vec2 from;
        if (!cover || !PickPoint(*cover, layerMask, from)) continue;
        const float side = cover->transform().position().x > 0.0f ? -1.0f : 1.0f;
        input.Drag(from, ScreenPoint(glm::vec3(1.2f * side, 0.0f, 2.6f)), kDragSeconds);
        return true;
    }
    return false;
}

/// The loose objects of the heap that are not taken, in scene order.
std::vector<DragRigidbody*> LooseObjects() {
    std::vector<DragRigidbody*> loose;
    for (DragRigidbody* d : engine::FindObjectsOfType<DragRigidbody>())
        if (d->objectState == DragRigidbody::objectStates::Not_Placed && !d->jointTrans) loose.push_back(d);
    return loose;
}

}  // namespace

bool DragPlayer::PlayMatch(engine::ScriptedInput& input) {
    MatchCamera* pointer = engine::FindObjectOfType<MatchCamera>();
    MatchObjects* station = pointer ? pointer->matchObjects.get() : nullptr;
    if (!pointer || !station || !pointer->isCamActive || !station->canMatchObjects || station->isLevelCompleted)
        return false;
    const glm::vec2 target = ScreenPoint(station->object1Pos ? station->object1Pos->transform().position()
                                                             : station->transform().position());
    const std::vector<DragRigidbody*> loose = LooseObjects();
    const std::string seated =
        station->objectsCollected.size() == 1 && station->objectsCollected[0] ? station->objectsCollected[0]->gameObject().name : "";
    auto kindCount = [&](const std::string& name) {
        return std::count_if(loose.begin(), loose.end(), [&](DragRigidbody* d) { return d->gameObject().name == name; });
    };
    std::vector<DragRigidbody*> wanted;
    for (DragRigidbody* d : loose) {
        const std::string& name = d->gameObject().name;
        // With a seat taken only its twin fits; with the seat free, a kind whose twin is still loose.
        if (!seated.empty() ? name != seated : kindCount(name) < 2) continue;
        wanted.push_back(d);
        glm::vec2 from, twin;
        if (!PickPoint(*d, pointer->layerMask, from)) continue;
        // A first object only when its twin can follow it.
        if (seated.empty() && std::none_of(loose.begin(), loose.end(), [&](DragRigidbody* other) {
                return other != d && other->gameObject().name == name && PickPoint(*other, pointer->layerMask, twin);
            }))
            continue;
        input.Drag(from, target, kDragSeconds);
        return true;
    }
    // Nothing wanted is in reach: clear what covers one of them, or give the seat up.
    for (DragRigidbody* d : wanted)
        if (MoveCoverOfOne(input, d->gameObject().name, loose, pointer->layerMask)) return true;
    if (!seated.empty()) {
        glm::vec2 from;
        if (!PickPoint(*station->objectsCollected[0], pointer->layerMask, from)) return false;
        input.Drag(from, ScreenPoint(glm::vec3(0.0f, 0.0f, 2.0f)), kDragSeconds);
        return true;
    }
    return false;
}

std::string DragPlayer::MatchProgress() {
    MatchObjects* station = engine::FindObjectOfType<MatchObjects>();
    if (!station) return "no station";
    return std::to_string(int(station->objectsMatched)) + "/" + std::to_string(int(station->objectsToMatch)) +
           " pairs matched";
}

std::string DragPlayer::SortProgress() {
    const SortObjectsHandler* handler = engine::FindObjectOfType<SortObjectsHandler>();
    if (!handler) return "no sort handler";
    size_t left = 0;
    for (const auto& kind : handler->activeObjects) left += kind.activeObjectsClones.size();
    return std::to_string(left) + (left == 1 ? " object" : " objects") + " left over, too few of a kind to sort";
}

bool DragPlayer::PlaySort(engine::ScriptedInput& input) {
    SortObjectsHandler* handler = engine::FindObjectOfType<SortObjectsHandler>();
    MatchCamera* pointer = handler ? handler->camera.get() : nullptr;
    if (!pointer || !pointer->isCamActive || handler->containerFilled >= handler->containerInitialized) return false;
    const std::vector<DragRigidbody*> loose = LooseObjects();
    const float w = float(engine::Screen::width);
    for (SortedObjectContainer* box : handler->objectContainers) {
        if (!box || !box->isInitialized || box->objectCapacityUsed >= box->objectCapacity) continue;
        const glm::vec2 target = ScreenPoint(box->transform().position() + glm::vec3(0.0f, 0.5f, 0.0f));
        // The object of the kind nearest the box on screen: the shortest way past the other boxes.
        DragRigidbody* nearest = nullptr;
        glm::vec2 from{0.0f};
        for (DragRigidbody* d : loose) {
            glm::vec2 point;
            if (d->gameObject().name != box->containerObjectName || !PickPoint(*d, pointer->layerMask, point)) continue;
            if (!nearest || std::abs(point.x - target.x) < std::abs(from.x - target.x)) {
                nearest = d;
                from = point;
            }
        }
        if (!nearest) {
            if (MoveCoverOfOne(input, box->containerObjectName, loose, pointer->layerMask)) return true;
            continue;
        }
        // Carried straight across, an object would brush the other boxes' catch zones and be
        // thrown back: it is first set down in front of its own box, then lifted in.
        if (std::abs(from.x - target.x) > 0.15f * w) {
            // A carried object hangs between the finger's point and the camera, so it is aimed
            // a little wide and behind the box to come down in front of it.
            const glm::vec3 box_ = box->transform().position();
            input.Drag(from, ScreenPoint(glm::vec3(box_.x * 1.3f, 0.0f, box_.z + 2.3f)), kDragSeconds);
        } else {
            input.Drag(from, target, kDragSeconds);
        }
        return true;
    }
    return false;
}

}  // namespace game
