#pragma once
#include "engine/scene/Reflection.h"

namespace game {

/// Hides its own element when that element's animation ends (bound as a clip event).
class AnimatorEvents_UI : public engine::Behaviour {
public:
    void GameObjects_Disable();

    static void Reflect(engine::Reflection<AnimatorEvents_UI>& r);
};

}  // namespace game
