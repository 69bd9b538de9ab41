#pragma once
#include "engine/scene/Reflection.h"

namespace engine {
class Light;
}

namespace game {

/// A light that swells and ebbs. The change is added every frame, so its swing follows the
/// frame rate.
class LightBreathEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Light> light;
    float breathSpeed = 0.0f;  // radians per second
    float delta = 0.0f;
    float currentTime = 0.0f;

    void Update() override;

    static void Reflect(engine::Reflection<LightBreathEffect>& r);
};

}  // namespace game
