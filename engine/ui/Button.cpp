/*
 * Decides whether a button may act, runs its click operations and tints its target graphic. The
 * tint is worked out afresh in each LateUpdate from interactability and from the pressed flag,
 * which UiSystem can reach as a friend. Click does not test interactability itself, so that check
 * belongs to its caller.
 */
#include "engine/ui/Button.h"

#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Starts at the button's own object, so a group beside the button counts as well.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

void Button::Click() {
    // A copy: a handler may rebind the button.
    const std::vector<OperationCall> calls = onClick;
    for (const OperationCall& call : calls) call.Invoke("Button " + gameObject().name);
}

Graphic* Button::Target() const { return targetGraphic ? targetGraphic.get() : gameObject().GetComponent<Graphic>(); }

void Button::Awake() {
    for (const OperationCall& call : onClick)
        if (std::string problem = call.Problem(); !problem.empty()) LogError("Button " + gameObject().name + " onClick: " + problem);
}

void Button::LateUpdate() {
    // Disabled wins over pressed: a button locked while held shows disabledColor.
    if (Graphic* g = Target()) g->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

// Drops a press in progress, so enabling the button again does not bring it back held.
void Button::OnDisable() {
    pressed_ = false;
    if (Graphic* g = Target()) g->tint = normalColor;
}

void Button::Reflect(Reflection<Button>& r) {
    r.Field("interactable", &Button::interactable)
        .Field("targetGraphic", &Button::targetGraphic)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("onClick", &Button::onClick)
        .Operation("Click", &Button::Click);
}

ENGINE_REFLECT(Button);

}  // namespace engine
