#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

/// The red flash of the rapid-tap penalty, with a red cross under the finger for each penalty.
class ContinuousTouchHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Image> img;
    float time_ = 0.0f;
    engine::Ref<engine::CanvasGroup> crossPrefab;
    std::vector<engine::Ref<engine::CanvasGroup>> redCrossList;

    engine::Routine FadeInOut();
    void FadeInOutCall();
    void EnableRedCross(glm::vec3 pos);
    void DisableObj(engine::SceneObject* obj);

    static void Reflect(engine::Reflection<ContinuousTouchHandler>& r);

private:
    /// The animation event of a cross: its clip ends by hiding the cross it plays on.
    void DisableOwnObject() { DisableObj(&gameObject()); }
};

}  // namespace game
