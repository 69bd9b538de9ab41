/*
 * Prepares a findable object for tapping and plays what follows when it is found or hinted at.
 * Start loads the ghost material and makes sure there is a capsule collider, which a coroutine
 * then widens if it is too thin. ObjectFound leads to a coroutine that reports the find to
 * level_Handler and fades in the ghost look. ShowHint runs two coroutines in a row: the first
 * flies the hint pointer to the object, the second shows the object as a ghost and then undoes
 * both effects. Camera control and the collider stay off from the first to the end of the second.
 */
#include "game/levels/hidden/Objects_Hidden.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/bomb/Bomb.h"
#include "game/levels/hidden/Hints.h"
#include "game/levels/hidden/Level_Handler.h"

namespace game {
namespace {

// Null when there is no canvas manager or no pointer. The hint coroutines call it again after
// their waits instead of trusting a pointer fetched before them.
engine::Image* HintPointer() { return CanvasManager::instance ? CanvasManager::instance->hintPointer.get() : nullptr; }

}  // namespace

void Objects_Hidden::Start() {
    engine::Transform& self = transform();
    if (!ghostObj && self.childCount() > 0) ghostObj = &self.GetChild(0)->gameObject();
    if (!rend_) rend_ = gameObject().GetComponent<engine::Renderer>();
    mat_ = engine::Resources::Load<engine::Material>("GhostMaterial");

    // The box gives way to a capsule. A capsule already on the object is kept with its own size,
    // and a new one is fitted just when none is found.
    if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) engine::Destroy(box);
    if (!gameObject().GetComponent<engine::CapsuleCollider>()) AddFittedCapsule();
    collider = gameObject().GetComponent<engine::CapsuleCollider>();
    StartRoutine(ColliderSize());
}

// Without a mesh to measure, the new capsule keeps its default size. Otherwise its length follows
// the longest side of the mesh: for a size of (1, 4, 2), direction is 1 (y), height is 4 and
// radius is half of the larger remaining side, so 1.
void Objects_Hidden::AddFittedCapsule() {
    auto* capsule = gameObject().AddComponent<engine::CapsuleCollider>();
    auto* mesh = dynamic_cast<engine::MeshRenderer*>(rend_.get());
    if (!mesh || !mesh->mesh) return;
    const glm::vec3 size = mesh->mesh->boundsMax - mesh->mesh->boundsMin;
    // On a tie the earlier axis wins: x before y, y before z.
    const int along = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    capsule->direction = along;
    capsule->height = size[along];
    // The modulo picks the two axes other than `along`; for along = 2 they are 0 and 1.
    capsule->radius = 0.5f * std::max(size[(along + 1) % 3], size[(along + 2) % 3]);
    capsule->center = 0.5f * (mesh->mesh->boundsMin + mesh->mesh->boundsMax);
}

// Takes the axes in turn and adds 0.1 to the radius, at most ten times per axis, until the bounds
// span minColValue there. At scale 1, a capsule 0.2 wide with a minimum of 0.5 grows to 0.4 and
// then 0.6, and stops. The frame's wait between steps spreads the growth over time, and the step
// limit ends the loop even if an axis never gets wide enough.
engine::Routine Objects_Hidden::ColliderSize() {
    for (int axis = 0; axis < 3; ++axis) {
        for (int step = 0; step < 10; ++step) {
            const engine::Bounds bounds = collider->bounds();
            if (bounds.max()[axis] - bounds.min()[axis] >= minColValue) break;
            co_await engine::EndOfFrame{};
            collider->radius += 0.1f;
        }
    }
}

void Objects_Hidden::ObjectFound() {
    // The setting counts as on when nothing has been stored yet, since the default is 1.
    if (engine::PlayerPrefs::GetInt(Constant::Vibration, 1) == 1) engine::Device::Vibrate(100);
    if (auto* first = gameObject().GetComponent<engine::Collider>()) first->SetEnabled(false);
    if (auto* bomb = gameObject().GetComponent<Bomb>()) bomb->Diffuse();
    StartRoutine(AnimationAfteCollect());
}

// Uses rend_ without a check, so callers test it first. The slots all share mat_ at this point;
// SetMaterialsColor then works on the renderer's own copies.
void Objects_Hidden::UseGhostMaterial() {
    const size_t slots = std::max<size_t>(1, rend_->sharedMaterials().size());
    rend_->SetMaterials(std::vector<std::shared_ptr<engine::Material>>(slots, mat_));
}

void Objects_Hidden::SetMaterialsColor(const glm::vec4& color) {
    // The renderer's own copies: other objects showing the ghost keep their own fade.
    for (const auto& material : rend_->GetMaterials()) material->color = color;
}

engine::Routine Objects_Hidden::AnimationAfteCollect() {
    co_await engine::EndOfFrame{};
    if (ghostObj) {
        ghostObj->transform().SetParent(nullptr, true);
        ghostObj->SetActive(true);
    }
    if (rend_) UseGhostMaterial();
    float fade = 0.0f;

    if (Level_Handler* handler = level_Handler) {
        auto isThis = [this](const engine::Ref<Objects_Hidden>& o) { return o.get() == this; };
        const auto& order = handler->objs_Hidden_Copy;
        // The position is taken from objs_Hidden_Copy because the erase below shifts positions in
        // objs_Hidden. If the third object is found, index is 2 and icon 2 lights up, whichever
        // objects were found before it.
        const auto index = size_t(std::find_if(order.begin(), order.end(), isThis) - order.begin());
        std::erase_if(handler->objs_Hidden, isThis);
        // Called after the erase, so the level is judged without this object in the list.
        handler->CheckLevelStatus();
        if (index < handler->hiddeenObjectsIconCopy.size() && handler->hiddeenObjectsIconCopy[index])
            handler->hiddeenObjectsIconCopy[index]->color = glm::vec4(1.0f);
    }

    for (float elapsed = 0.0f; elapsed < 1.0f;) {
        elapsed += engine::Time::deltaTime;
        co_await engine::EndOfFrame{};
        // Alpha rises by a quarter per second for about one second, so the ghost ends near 0.25
        // and stays faint. The hint effect below goes to full strength instead.
        fade += 0.25f * engine::Time::deltaTime;
        if (rend_) SetMaterialsColor(glm::vec4(1.0f, 1.0f, 1.0f, fade));
    }
}

void Objects_Hidden::ShowHint() { StartRoutine(ChangeHintPointerPos()); }

engine::Routine Objects_Hidden::ChangeHintPointerPos() {
    co_await engine::WaitSeconds{1.0f};
    // Camera control and the collider go off here and come back at the end of ChangeObjectToGhost,
    // so that coroutine has to run to its end.
    level_Handler->CameraControl(false);
    if (collider) collider->SetEnabled(false);

    engine::Image* pointer = HintPointer();
    // The pointer's place and scale are kept before it moves and handed on to ChangeObjectToGhost,
    // which puts them back.
    const glm::vec3 start = pointer ? pointer->transform().position() : glm::vec3(0.0f);
    const glm::vec3 startScale = pointer ? pointer->transform().localScale() : glm::vec3(1.0f);
    const glm::vec3 targetScale = startScale * 5.0f;
    // Without a main camera the target stays at the start, and the pointer grows on the spot.
    glm::vec3 target = start;
    if (engine::Camera* camera = engine::Camera::main()) {
        const glm::vec3 screen = camera->WorldToScreenPoint(transform().position());
        target = glm::vec3(screen.x, screen.y, start.z);  // the pointer stays on its canvas
    }
    // The pointer's animator rests while the code below sets position and scale;
    // ChangeObjectToGhost turns it on again.
    if (pointer)
        if (auto* idle = pointer->gameObject().GetComponent<engine::Animator>()) idle->SetEnabled(false);

    for (float travel = 0.0f; travel < 1.0f;) {
        travel += engine::Time::deltaTime;
        // The last frame can overshoot: 0.99 plus a frame of 0.03 gives 1.02, which is cut to 1 so
        // that the pointer lands on the target and not beyond it.
        const float t = std::clamp(travel, 0.0f, 1.0f);
        // If the pointer is gone, the frame is skipped but the time still runs, so the ghost phase
        // follows either way.
        if ((pointer = HintPointer())) {
            pointer->transform().SetPosition(glm::mix(start, target, t));
            pointer->transform().SetLocalScale(glm::mix(startScale, targetScale, t));
        }
        co_await engine::EndOfFrame{};
    }
    StartRoutine(ChangeObjectToGhost(start, startScale));
}

engine::Routine Objects_Hidden::ChangeObjectToGhost(glm::vec3 pointerStartPos, glm::vec3 pointerStartScale) {
    // Materials, scale and light intensity must be read before the changes below, as they are what
    // the end of this coroutine restores.
    const std::vector<std::shared_ptr<engine::Material>> keptMaterials =
        rend_ ? rend_->sharedMaterials() : std::vector<std::shared_ptr<engine::Material>>{};
    const glm::vec3 keptScale = transform().localScale();
    engine::Light* light = GameHandler::instance ? GameHandler::instance->directionalLight.get() : nullptr;
    const float keptIntensity = light ? light->intensity : 0.0f;

    if (rend_) {
        UseGhostMaterial();
        // A small object is shown at a half-diagonal of 0.4 while it glows.
        const float halfDiagonal = glm::length(rend_->bounds().extents);
        // A half-diagonal of 0.1 gives a factor of 4. The test against zero avoids a division by
        // zero for a renderer with empty bounds.
        if (halfDiagonal > 0.0f && halfDiagonal < 0.4f) transform().SetLocalScale(keptScale * 0.4f / halfDiagonal);
    }
    float fade = 0.0f;
    for (float elapsed = 0.0f; elapsed < 1.0f;) {
        elapsed += engine::Time::deltaTime;
        co_await engine::EndOfFrame{};
        fade += engine::Time::deltaTime;
        if (rend_) SetMaterialsColor(glm::vec4(1.0f, 1.0f, 1.0f, fade));
        // The directional light dims to zero during the same second in which the ghost appears,
        // which makes the object stand out. It comes back in one step after the pause.
        if (light) light->intensity = glm::mix(keptIntensity, 0.0f, std::clamp(elapsed, 0.0f, 1.0f));
    }
    co_await engine::WaitSeconds{1.0f};

    if (rend_) rend_->SetMaterials(keptMaterials);
    if (light) light->intensity = keptIntensity;
    transform().SetLocalScale(keptScale);
    // Position and scale are reset before the animator is enabled, so it resumes from the
    // pointer's resting pose.
    if (engine::Image* pointer = HintPointer()) {
        pointer->transform().SetPosition(pointerStartPos);
        pointer->transform().SetLocalScale(pointerStartScale);
        if (auto* idle = pointer->gameObject().GetComponent<engine::Animator>()) idle->SetEnabled(true);
    }
    if (collider) collider->SetEnabled(true);
    level_Handler->CameraControl(true);
    // Set last, once the pointer, light and camera are back in their normal state.
    if (GameHandler::instance && GameHandler::instance->hintsManager)
        GameHandler::instance->hintsManager->canShowHint_ = true;
}

// mat_ and collider are not registered because Start fills them in.
void Objects_Hidden::Reflect(engine::Reflection<Objects_Hidden>& r) {
    r.Field("level_Handler", &Objects_Hidden::level_Handler)
        .Field("ghostObj", &Objects_Hidden::ghostObj)
        .Field("rend_", &Objects_Hidden::rend_)
        .Field("minColValue", &Objects_Hidden::minColValue);
}

}  // namespace game

using game::Objects_Hidden;
ENGINE_REFLECT(Objects_Hidden);
