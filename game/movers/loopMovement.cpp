/*
 * Places the object on each physics step at its start position plus a sine offset. The offset
 * comes from accumulated time and not from the last position, so no drift builds up, but any other
 * change to the position is overwritten.
 */
#include "game/movers/loopMovement.h"

#include <cmath>

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace game {

void loopMovement::Start() { startPos = transform().position(); }

void loopMovement::FixedUpdate() {
    currentTime += engine::Time::deltaTime;
    // With delta 1.5 and speed 2 the offset runs between -1.5 and 1.5, one full swing taking about
    // 3.14 seconds.
    const float swing = delta * std::sin(currentTime * speed) * (isInverse ? -1.0f : 1.0f);
    glm::vec3 position = startPos;
    switch (movementAxis) {
        case MovementAxis::X_Axis: position.x += swing; break;
        case MovementAxis::Z_Axis: position.z += swing; break;
        case MovementAxis::Y_Axis:
            // The wave ignores isInverse; its phase comes from the starting waveValue, so 0.5 at
            // speed 2 starts at 1 radian.
            if (isWave) {
                waveValue += engine::Time::deltaTime;
                position.y += delta * std::sin(waveValue * speed);
            } else {
                position.y += swing;
            }
            break;
    }
    transform().SetPosition(position);
}

void loopMovement::Reflect(engine::Reflection<loopMovement>& r) {
    r.Field("movementAxis", &loopMovement::movementAxis)
        .Field("delta", &loopMovement::delta)
        .Field("speed", &loopMovement::speed)
        .Field("isInverse", &loopMovement::isInverse)
        .Field("isWave", &loopMovement::isWave)
        .Field("waveValue", &loopMovement::waveValue);
}

}  // namespace game

using game::loopMovement;
ENGINE_REFLECT(loopMovement);
