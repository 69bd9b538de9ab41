/*
 * Adds a small turn on each update, scaled by the frame time: 30 degrees per second over 0.1 s
 * gives 3 degrees.
 */
#include "game/shop/Turntable.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

void Turntable::Update() {
    const float angle = glm::radians(degreesPerSecond * engine::Time::deltaTime);
    // The new turn multiplies from the left, so the axis is the parent's vertical even when the
    // object itself is tilted.
    transform().SetLocalRotation(glm::angleAxis(angle, glm::vec3(0, 1, 0)) * transform().localRotation());
}

void Turntable::Reflect(engine::Reflection<Turntable>& r) { r.Field("degreesPerSecond", &Turntable::degreesPerSecond); }

}  // namespace game

using game::Turntable;
ENGINE_REFLECT(Turntable);
