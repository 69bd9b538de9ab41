#pragma once
#include <glm/glm.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// Makes an object pulse: it grows by `cubeSize` and shrinks back within `completeTime` seconds.
class VibratoryMotion : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> cube;
    float cubeSize = 0.0f;
    float completeTime = 0.0f;
    bool loop = false;
    glm::vec3 starting{1.0f};
    glm::vec3 ending{1.0f};
    float interpolation = 0.0f;

    void OnEnable() override;
    engine::Routine Vibrate();
    void ResetValues();

    static void Reflect(engine::Reflection<VibratoryMotion>& r);

private:
    /// Advances the half pulse from `from` to `to` by one frame.
    void Step(glm::vec3 from, glm::vec3 to);
};

}  // namespace game
