/*
 * Cycles through a list of ring objects, moving the next one to the pointer and restarting it on
 * each press of mouse button 1.
 */
#include "game/levels/match/MouseClick.h"

#include "engine/input/Input.h"
#include "engine/scene/FieldCodecs.h"

namespace game {

void MouseClick::Update() {
    if (!engine::Input::GetMouseButtonDown(1) || ring_.empty()) return;
    // The counter may rest one past the end between clicks, so it is wrapped here before it is
    // used as an index.
    if (ringcount >= int(ring_.size())) ringcount = 0;
    if (engine::SceneObject* ring = ring_[size_t(ringcount)]) {
        // Switched off and on again, so its animation starts over.
        ring->SetActive(false);
        ring->transform().SetPosition(glm::vec3(engine::Input::mousePosition(), 0.0f));
        ring->SetActive(true);
    }
    ++ringcount;
}

void MouseClick::Reflect(engine::Reflection<MouseClick>& r) { r.Field("ring_", &MouseClick::ring_); }

}  // namespace game

using game::MouseClick;
ENGINE_REFLECT(MouseClick);
