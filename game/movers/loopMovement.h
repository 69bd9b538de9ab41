#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Reflection.h"

namespace game {

/// Bobs its object along one world axis around where it started, on the physics step.
class loopMovement : public engine::Behaviour {
public:
    enum class MovementAxis { X_Axis = 0, Y_Axis = 1, Z_Axis = 2 };

    MovementAxis movementAxis = MovementAxis::X_Axis;
    float delta = 1.5f;  // amplitude, world units
    float speed = 2.0f;  // radians per second
    glm::vec3 startPos{0.0f};
    bool isInverse = false;
    bool isWave = false;     // y axis only: runs on its own clock, which starts at the scene's phase
    float waveValue = 0.0f;  // seconds
    float currentTime = 0.0f;

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(engine::Reflection<loopMovement>& r);
};

}  // namespace game
