#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Reflection.h"

namespace game {

class ContinuousTouchHandler;

/// Tap search of the hidden-object levels: tells a tap from a camera gesture, finds the first
/// findable object under it, and punishes careless rapid tapping.
class TouchHandler : public engine::Behaviour {
public:
    bool isMove = false;
    glm::vec2 pastPos{0.0f};
    float clickChecktimer = 0.0f;
    std::vector<float> clickTimeList;
    engine::Ref<ContinuousTouchHandler> redBG;
    bool canTouch = true;

    void Update() override;

    void SphereCase_Touch();
    void CheckContinuousClick();

    static void Reflect(engine::Reflection<TouchHandler>& r);
};

}  // namespace game
