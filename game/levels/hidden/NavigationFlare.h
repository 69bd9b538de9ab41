#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// A light running along two rows of lamps: one lamp of each row at a time takes
/// `transitionColor` for `transitionDelay` seconds.
class NavigationFlare : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> navRow;
    std::vector<engine::Ref<engine::MeshRenderer>> navRow2;  // at least as long as navRow
    float transitionDelay = 0.0f;
    bool flareActive = false;
    glm::vec4 transitionColor{1.0f};

    void Start() override;

    static void Reflect(engine::Reflection<NavigationFlare>& r);

private:
    engine::Routine Flare();
};

}  // namespace game
