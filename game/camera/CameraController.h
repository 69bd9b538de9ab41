#pragma once
#include "engine/scene/Reflection.h"
#include "game/camera/InputManager.h"

namespace game {

/// Turns its object with the pointer's motion reported by InputManager, the turning speed
/// dying away by `_lerpRate` each frame.
class CameraController : public engine::Behaviour {
public:
    float _lerpRate = 0.0f;    // fraction of the turning speed removed each frame
    float _xRotation = 0.0f;   // degrees per frame about the vertical axis
    float _yYRotation = 0.0f;  // degrees per frame about the forward axis

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void Rotate(float xMovement, float yMovement);

    static void Reflect(engine::Reflection<CameraController>& r);

private:
    InputManager::Subscription subscription_ = 0;
};

}  // namespace game
