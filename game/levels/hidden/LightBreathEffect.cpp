/*
 * Makes a light pulse by adding a sine-shaped step to its intensity in Update.
 */
#include "game/levels/hidden/LightBreathEffect.h"

#include <cmath>

#include "engine/render/Light.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/time/Time.h"

namespace game {

void LightBreathEffect::Update() {
    currentTime += engine::Time::deltaTime;
    // The sine is a rate of change, not a level: with a positive delta, intensity peaks when
    // currentTime * breathSpeed reaches pi.
    if (light) light->intensity += delta * std::sin(currentTime * breathSpeed);
}

void LightBreathEffect::Reflect(engine::Reflection<LightBreathEffect>& r) {
    r.Field("light", &LightBreathEffect::light)
        .Field("breathSpeed", &LightBreathEffect::breathSpeed)
        .Field("delta", &LightBreathEffect::delta);
}

}  // namespace game

using game::LightBreathEffect;
ENGINE_REFLECT(LightBreathEffect);
