#pragma once
#include "engine/scene/Reflection.h"

namespace game {

class Level_Handler;

/// The tutorial guide of the first level.
class Guide : public engine::Behaviour {
public:
    void InitGuide(Level_Handler* levelHandler);

    static void Reflect(engine::Reflection<Guide>& r);
};

}  // namespace game
