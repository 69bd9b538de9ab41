#include "game/frontend/IconRowLayout.h"

#include <vector>

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void IconRowLayout::LateUpdate() {
    std::vector<engine::RectTransform*> items;
    float width = 0.0f;
    for (engine::Transform* child : transform().children()) {
        auto* rect = child->gameObject().GetComponent<engine::RectTransform>();
        if (!rect || !child->gameObject().activeSelf()) continue;
        width += rect->sizeDelta.x;
        items.push_back(rect);
    }
    if (items.empty()) return;
    width += spacing * float(items.size() - 1);
    float left = -width * 0.5f;
    for (engine::RectTransform* rect : items) {
        // Items are anchored at the row's centre; place each pivot inside its slot.
        rect->anchoredPosition.x = left + rect->sizeDelta.x * rect->pivot.x;
        left += rect->sizeDelta.x + spacing;
    }
}

void IconRowLayout::Reflect(engine::Reflection<IconRowLayout>& r) { r.Field("spacing", &IconRowLayout::spacing); }

}  // namespace game

using game::IconRowLayout;
ENGINE_REFLECT(IconRowLayout);
