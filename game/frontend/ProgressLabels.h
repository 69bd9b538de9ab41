#pragma once
#include "engine/scene/Reflection.h"

namespace engine {
class Text;
}

namespace game {

/// Shows the player's level, levels completed + 1 ("LEVEL 3"), on the menu page when it starts.
class ProgressLabels : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelText;

    void Start() override;

    static void Reflect(engine::Reflection<ProgressLabels>& r);
};

}  // namespace game
