#pragma once
#include "engine/scene/Reflection.h"

namespace game {

/// Lines up the active children of a HUD row side by side, centred, `spacing` reference pixels
/// apart: the level controllers add the found-object icons to the row one copy at a time. A row
/// wider than its own rect is scaled down to fit it.
class IconRowLayout : public engine::Behaviour {
public:
    float spacing = 20.0f;

    void LateUpdate() override;

    static void Reflect(engine::Reflection<IconRowLayout>& r);
};

}  // namespace game
