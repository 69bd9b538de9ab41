/*
 * Runs a pulse as a routine of two halves that share interpolation as their clock: Step advances
 * it and sets the scale, and Vibrate sets it back to 0 between the halves.
 */
#include "game/frontend/VibratoryMotion.h"

#include <algorithm>

#include "engine/scene/FieldCodecs.h"
#include "engine/time/Time.h"

namespace game {

void VibratoryMotion::OnEnable() {
    if (!cube) return;
    // Set before it is read back, so enabling again in mid-pulse does not take a swollen scale as
    // the base.
    cube->transform().SetLocalScale(glm::vec3(1.0f));
    starting = cube->transform().localScale();
    ending = glm::vec3(1.0f) * (starting.x + cubeSize);
    StartRoutine(Vibrate());
}

engine::Routine VibratoryMotion::Vibrate() {
    while (interpolation <= 1.0f) {  // grow
        Step(starting, ending);
        co_await engine::EndOfFrame{};
    }
    interpolation = 0.0f;
    while (interpolation <= 1.0f) {  // shrink
        Step(ending, starting);
        co_await engine::EndOfFrame{};
    }
    if (loop) {
        interpolation = 0.0f;
        StartRoutine(Vibrate());
    }
}

void VibratoryMotion::Step(glm::vec3 from, glm::vec3 to) {
    // Each half gets half of completeTime: with 1 second and a 0.1 second frame, the step is 0.2.
    interpolation += engine::Time::deltaTime / (completeTime * 0.5f);
    if (cube) cube->transform().SetLocalScale(glm::mix(from, to, std::min(interpolation, 1.0f)));
}

void VibratoryMotion::ResetValues() { interpolation = 0.0f; }

void VibratoryMotion::Reflect(engine::Reflection<VibratoryMotion>& r) {
    r.Field("cube", &VibratoryMotion::cube)
        .Field("cubeSize", &VibratoryMotion::cubeSize)
        .Field("completeTime", &VibratoryMotion::completeTime)
        .Field("loop", &VibratoryMotion::loop)
        .Operation("ResetValues", &VibratoryMotion::ResetValues);
}

}  // namespace game

using game::VibratoryMotion;
ENGINE_REFLECT(VibratoryMotion);
