/*
 * Turns finger input into searches for hidden objects. Update follows a single touch from Began to
 * Ended and passes it on as a tap if the finger barely moved and nothing interrupted it.
 * SphereCase_Touch then looks for an object under the finger, and CheckContinuousClick records the
 * tap's time. Four taps within a second bring up a red flash and clear canTouch, which stops the
 * search but not the counting of taps.
 */
#include "game/levels/hidden/TouchHandler.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameHandler.h"
#include "game/levels/hidden/ContinuousTouchHandler.h"
#include "game/levels/hidden/Objects_Hidden.h"

namespace game {
namespace {

// A press on a button or a panel is the UI's: it must neither find what lies behind it nor count
// toward the rapid-tap penalty.
bool PressTakenByUi() {
    const engine::UiSystem* ui = engine::World::Current().Get<engine::UiSystem>();
    // Without a UI system no press counts as taken.
    return ui && ui->pressTakenByUi();
}

}  // namespace

void TouchHandler::Update() {
    // Advanced before the early return, so the tap times stay comparable across frames in which
    // input is ignored.
    clickChecktimer += engine::Time::deltaTime;
    if (GameHandler::gameState != GameState::GameStart || engine::Input::touchCount() != 1 || PressTakenByUi()) {
        // Marks the gesture as spoiled. When one finger of a pinch lifts, the other one's Ended
        // finds isMove set and is not taken for a tap; the next Began clears the mark.
        isMove = true;
        return;
    }
    const engine::Touch& touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            pastPos = touch.position;
            isMove = false;
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            break;
        case engine::TouchPhase::Canceled:
            isMove = false;
            break;
        case engine::TouchPhase::Ended: {
            const float dx = std::abs(touch.position.x - pastPos.x);
            const float dy = std::abs(touch.position.y - pastPos.y);
            // On a 1000 x 2000 screen the finger may end up to 20 pixels sideways and 30 pixels up
            // or down from its start. The path between is not measured, so a finger that wanders
            // and returns still counts as a tap.
            const bool drag = dx > 0.02f * float(engine::Screen::width) || dy > 0.015f * float(engine::Screen::height);
            if (!drag && !isMove) SphereCase_Touch();
            isMove = false;
            break;
        }
    }
}

void TouchHandler::SphereCase_Touch() {
    if (engine::Camera* camera = engine::Camera::main(); camera && canTouch) {
        const glm::vec2 point = engine::Input::GetTouch(0).position;
        const engine::Ray ray = camera->ScreenPointToRay(glm::vec3(point, 0.0f));
        // The sphere's radius of 0.2 lets a tap slightly beside an object find it. Hits without
        // Objects_Hidden are passed over and do not block what lies behind, and the break limits a
        // tap to one find.
        for (const engine::RaycastHit& hit : engine::Physics::SphereCastAll(ray, 0.2f)) {
            if (auto* hidden = hit.collider->gameObject().GetComponent<Objects_Hidden>()) {
                hidden->ObjectFound();
                break;
            }
        }
    }
    // Reached whether or not something was found, and also while canTouch is false, so hits and
    // misses weigh the same.
    CheckContinuousClick();
}

// Keeps the times of the last second. Taps at 10.0, 10.3, 10.6 and 10.9 trigger the penalty; with
// taps at 10.0, 10.5, 11.0 and 11.5 the first is dropped and three remain, which is too few.
void TouchHandler::CheckContinuousClick() {
    const float now = clickChecktimer;
    clickTimeList.push_back(now);
    if (clickTimeList.size() < 4) return;
    while (!clickTimeList.empty() && clickTimeList.front() < now - 1.0f) clickTimeList.erase(clickTimeList.begin());
    if (clickTimeList.size() < 4) return;

    // The flash is created at the first penalty and then reused.
    if (!redBG) {
        auto tmpl = engine::Resources::LoadTemplate("RedBg");
        engine::Transform* parent = GameHandler::instance ? &GameHandler::instance->transform() : nullptr;
        engine::SceneObject* flash = tmpl ? engine::World::Current().Instantiate(*tmpl, parent) : nullptr;
        if (flash) redBG = flash->GetComponent<ContinuousTouchHandler>();
        // Without its flash nothing would ever lift the block: the penalty is skipped.
        if (!redBG) return;
    }
    // A flash already showing is not restarted; a further rapid tap just calls EnableRedCross with
    // the new position.
    if (!redBG->gameObject().activeInHierarchy()) {
        redBG->gameObject().SetActive(true);
        redBG->StartRoutine(redBG->FadeInOut());
    }
    redBG->EnableRedCross(glm::vec3(engine::Input::GetTouch(0).position, 0.0f));
    // Nothing in this class sets canTouch back to true; that is left to the flash.
    canTouch = false;
    engine::Log("wait for 5 seconds to cool down ----------------------------");
}

// Added by the camera controls at run time: nothing for a scene to set.
void TouchHandler::Reflect(engine::Reflection<TouchHandler>&) {}

}  // namespace game

using game::TouchHandler;
ENGINE_REFLECT(TouchHandler);
