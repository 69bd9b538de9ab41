/*
 * Fits a UI root to the screen by working out a scale factor and driving the canvas's own
 * transform from it. Enabling lays the canvas out before registering it with the world's UiSystem,
 * if there is one; disabling unregisters it. Reported size and layout use the same inset and
 * scale, so the two must change together.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::scaleFactor() const {
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::min(std::max(1, Screen::width) / kReferenceResolution.x, std::max(1, Screen::height) / kReferenceResolution.y);
    // The floor of 1 keeps log2 away from 0. On a 2160 × 1920 screen w is 1 and h is 0, so a match
    // of 0.5 gives 2^0.5, about 1.41, where Expand gives 1.
    const float w = std::log2(std::max(1, Screen::width) / kReferenceResolution.x);
    const float h = std::log2(std::max(1, Screen::height) / kReferenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(w + (h - w) * match);
}

float Canvas::InsetPixels() const {
    // Capped at height - 1, so an oversized inset still leaves the canvas one row of pixels.
    return coversInsets ? 0.0f : float(std::clamp(Screen::bottomInset, 0, std::max(0, Screen::height - 1)));
}

glm::vec2 Canvas::size() const {
    return glm::vec2(float(Screen::width), float(Screen::height) - InsetPixels()) / scaleFactor();
}

void Canvas::ApplyLayout() {
    Transform& t = transform();
    const float inset = InsetPixels();
    const glm::vec3 centre(Screen::width * 0.5f, inset + (float(Screen::height) - inset) * 0.5f, 0.0f);
    const float s = scaleFactor();
    glm::vec3 parentScale(1.0f);
    if (Transform* p = t.parent()) parentScale = p->lossyScale();
    const auto safe = [](float v) { return std::abs(v) > 1e-6f ? v : 1.0f; };
    // Divides out the parent's scale: s = 2 under a parent scaled by 4 gives 0.5. A parent axis
    // near zero counts as 1.
    const glm::vec3 local(s / safe(parentScale.x), s / safe(parentScale.y), s / safe(parentScale.z));
    // Only touch what differs, so `hasChanged` stays quiet on a steady screen.
    if (t.localScale() != local) t.SetLocalScale(local);
    // A quaternion and its negation are the same rotation, hence the abs.
    if (std::abs(t.rotation().w) < 1.0f - 1e-6f) t.SetRotation(glm::quat(1, 0, 0, 0));
    if (glm::any(glm::greaterThan(glm::abs(t.position() - centre), glm::vec3(1e-3f)))) t.SetPosition(centre);
}

void Canvas::OnEnable() {
    ApplyLayout();
    if (auto* ui = World::Current().Get<UiSystem>()) ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (auto* ui = World::Current().Get<UiSystem>()) ui->RemoveCanvas(*this);
}

void Canvas::Reflect(Reflection<Canvas>& r) {
    r.Field("sortOrder", &Canvas::sortOrder)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("screenMatchMode", &Canvas::screenMatchMode)
        .Field("coversInsets", &Canvas::coversInsets);
}

ENGINE_REFLECT(Canvas);

}  // namespace engine
