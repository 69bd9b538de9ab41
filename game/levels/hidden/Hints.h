#pragma once
#include "engine/scene/Reflection.h"

namespace game {

/// The hint pop-up.
class Hints : public engine::Behaviour {
public:
    bool canShowHint_ = true;
    static void Reflect(engine::Reflection<Hints>& r);
};

}  // namespace game
