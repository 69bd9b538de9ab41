#pragma once
#include "engine/scene/Reflection.h"

namespace game {

/// Turns its object slowly about the vertical axis, as a character on a shop pedestal.
class Turntable : public engine::Behaviour {
public:
    float degreesPerSecond = 30.0f;

    void Update() override;

    static void Reflect(engine::Reflection<Turntable>& r);
};

}  // namespace game
