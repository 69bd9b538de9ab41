#pragma once
#include "engine/scene/Reflection.h"

namespace game {

/// On the objective banner: its animation's last event starts play.
class AnimationObject : public engine::Behaviour {
public:
    void ObjectiveAnimComplete();

    static void Reflect(engine::Reflection<AnimationObject>& r);
};

}  // namespace game
