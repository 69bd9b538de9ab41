/*
 * Exposes the group's three settings to reflection under their scene field names; the class has no
 * other behaviour here.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/FieldCodecs.h"

namespace engine {

void CanvasGroup::Reflect(Reflection<CanvasGroup>& r) {
    r.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

ENGINE_REFLECT(CanvasGroup);

}  // namespace engine
