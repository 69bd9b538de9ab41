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
    // A row longer than the strip is shrunk as a whole, so every icon stays on screen.
    const auto* own = gameObject().GetComponent<engine::RectTransform>();
    const float room = own ? own->sizeDelta.x : width;
    const float fit = width > room && room > 0.0f ? room / width : 1.0f;
    float left = -width * fit * 0.5f;
    for (engine::RectTransform* rect : items) {
        // Items are anchored at the row's centre; place each pivot inside its slot.
        rect->transform().SetLocalScale(glm::vec3(fit));
        rect->anchoredPosition.x = left + rect->sizeDelta.x * rect->pivot.x * fit;
        left += (rect->sizeDelta.x + spacing) * fit;
    }
}

void IconRowLayout::Reflect(engine::Reflection<IconRowLayout>& r) { r.Field("spacing", &IconRowLayout::spacing); }

}  // namespace game

using game::IconRowLayout;
ENGINE_REFLECT(IconRowLayout);
