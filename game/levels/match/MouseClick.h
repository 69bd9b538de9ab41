#pragma once
#include <vector>

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// A ring that marks where the secondary mouse button was pressed, for desktop sessions; the
/// rings take turns so quick clicks each show one.
class MouseClick : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> ring_;
    int ringcount = 0;

    void Update() override;

    static void Reflect(engine::Reflection<MouseClick>& r);
};

}  // namespace game
