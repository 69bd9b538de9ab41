/*
 * Turns the mouse button into picking, carrying and releasing one DragRigidbody at a time. Each
 * frame Update handles a press, a release or a carry, in that order of precedence, and
 * objectSelected links the three. A release goes to the object first and then, in match levels, to
 * the station, which may take the object back into its seat.
 */
#include "game/levels/match/MatchCamera.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameHandler.h"
#include "game/levels/match/DragRigidbody.h"
#include "game/levels/match/MatchObjects.h"

namespace game {
namespace {

// ReleaseObject compares the result as text, so the MatchObjects spelling here and there must stay
// the same.
const char* LevelTypeName(LevelType type) {
    switch (type) {
        case LevelType::GenericLevel: return "GenericLevel";
        case LevelType::BombLevel: return "BombLevel";
        case LevelType::MatchObjects: return "MatchObjects";
        case LevelType::SortObjects: return "SortObjects";
    }
    return "";
}

// A press on a button or a panel is the UI's, not a pick in the room behind it.
bool PressTakenByUi() {
    const engine::UiSystem* ui = engine::World::Current().Get<engine::UiSystem>();
    return ui && ui->pressTakenByUi();
}

glm::vec3 Pointer() { return glm::vec3(engine::Input::mousePosition(), 0.0f); }

}  // namespace

void MatchCamera::Start() { InitCamera(); }

void MatchCamera::InitCamera() {
    // The mode is read once, at Start. Without a GameHandler it stays empty and the station is not
    // told of releases.
    gameMode = GameHandler::instance ? LevelTypeName(GameHandler::instance->levelType) : "";
}

void MatchCamera::Update() {
    if (!isCamActive) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        if (!PressTakenByUi()) DetectObject(Pointer());
        // Set even when the press hit nothing; carrying also needs objectSelected.
        canDrag = true;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        ReleaseObject();
        canDrag = false;
    } else if (canDrag && objectSelected) {
        DragObject();
    }
}

void MatchCamera::DetectObject(const glm::vec3& screenPosition) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition), 1000.0f, layerMask, hit)) return;
    // A hit on something without a DragRigidbody clears the selection, so walls and furniture
    // within layerMask block the pick but are not carried.
    objectSelected = hit.collider->gameObject().GetComponent<DragRigidbody>();
    if (!objectSelected) return;
    objectSelected->HandleInputBegin(hit);
    if (pickUpSound) pickUpSound->Play();
}

void MatchCamera::DragObject() { objectSelected->HandleInput(Pointer()); }

void MatchCamera::ReleaseObject() {
    if (objectSelected) {
        objectSelected->HandleInputEnd();
        // Comes after HandleInputEnd, so the station's glide takes hold of a body whose drag is
        // already over.
        if (gameMode == "MatchObjects" && matchObjects) matchObjects->CheckIfObjectHasLeft(&objectSelected->gameObject());
    }
    objectSelected = nullptr;
}

void MatchCamera::CanControl(bool canControl) { isCamActive = canControl; }

void MatchCamera::Reflect(engine::Reflection<MatchCamera>& r) {
    r.Field("matchObjects", &MatchCamera::matchObjects)
        .Field("layerMask", &MatchCamera::layerMask)
        .Field("pickUpSound", &MatchCamera::pickUpSound)
        .Field("isCamActive", &MatchCamera::isCamActive)
        .Operation("CanControl", &MatchCamera::CanControl);
}

}  // namespace game

using game::MatchCamera;
ENGINE_REFLECT(MatchCamera);
