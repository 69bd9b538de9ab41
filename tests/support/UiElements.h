#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace test {

/// The object at `path` below `parent` (names joined by "/"), or null.
inline engine::SceneObject* Child(engine::SceneObject* parent, const std::string& path) {
    engine::Transform* t = parent ? parent->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

/// The screen point in the middle of a UI element: where a player's finger would press it.
inline glm::vec2 CentreOf(const engine::SceneObject& element) {
    const auto corners = element.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

}  // namespace test
