#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"

namespace game {

/// The splash scene's timed hand-over to the main menu.
class Splash : public engine::Behaviour {
public:
    void Start() override;
    /// Counts `remaining` seconds of frame time down, then loads the main menu.
    engine::Routine Delay_(float remaining);

    static void Reflect(engine::Reflection<Splash>& r);
};

}  // namespace game
