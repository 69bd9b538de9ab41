/*
 * Lets an animation event switch off the object it plays on, through an operation registered by
 * name.
 */
#include "game/frontend/AnimatorEvents_UI.h"

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"

namespace game {

void AnimatorEvents_UI::GameObjects_Disable() { gameObject().SetActive(false); }

void AnimatorEvents_UI::Reflect(engine::Reflection<AnimatorEvents_UI>& r) {
    r.Operation("GameObjects_Disable", &AnimatorEvents_UI::GameObjects_Disable);
}

}  // namespace game

using game::AnimatorEvents_UI;
ENGINE_REFLECT(AnimatorEvents_UI);
