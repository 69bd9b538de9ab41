/*
 * Adds up pointer motion in Rotate and applies it to the object's angles in Update, after
 * shrinking it. Start and OnDestroy must stay paired, because the subscribed callback holds this
 * object's address.
 */
#include "game/camera/CameraController.h"

#include <glm/glm.hpp>

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"

namespace game {

void CameraController::Start() {
    subscription_ = InputManager::SubscribeMouseMoved([this](float x, float y) { Rotate(x, y); });
}

void CameraController::OnDestroy() {
    if (subscription_) InputManager::UnsubscribeMouseMoved(subscription_);
}

void CameraController::Rotate(float xMovement, float yMovement) {
    _xRotation += xMovement;
    _yYRotation += yMovement;
}

void CameraController::Update() {
    // At a rate of 0.1 a speed of 10 turns the object by 9, then 8.1, counted per frame.
    _xRotation = glm::mix(_xRotation, 0.0f, _lerpRate);
    _yYRotation = glm::mix(_yYRotation, 0.0f, _lerpRate);
    transform().SetEulerAngles(transform().eulerAngles() + glm::vec3(0.0f, _xRotation, -_yYRotation));
}

void CameraController::Reflect(engine::Reflection<CameraController>& r) {
    r.Field("_lerpRate", &CameraController::_lerpRate);
}

}  // namespace game

using game::CameraController;
ENGINE_REFLECT(CameraController);
