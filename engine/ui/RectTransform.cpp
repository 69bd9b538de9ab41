/*
 * Turns anchors, pivot, offset and size into a local rect and a Transform position, and maps that
 * rect to the screen for corners and hit tests. A parent's rect is either passed in or found by
 * climbing until a canvas, a plain object or the top ends the search. ApplyLayout remembers what
 * it wrote, so the next pass can tell a Transform moved from outside from one left alone.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform::Rect RectTransform::RectOf(const Transform& t) {
    const SceneObject& o = t.gameObject();
    // The canvas is checked first because rect() comes back here for an object that has one; the
    // other order would recurse without end. A plain object gives an empty rect, so its children's
    // anchors all fall on its origin.
    if (const Canvas* canvas = o.GetComponent<Canvas>()) {
        const glm::vec2 size = canvas->size();
        return {-0.5f * size, size};
    }
    if (const RectTransform* rt = o.GetComponent<RectTransform>()) return rt->rect();
    return {};
}

RectTransform::Rect RectTransform::RectIn(const Rect& parent) const {
    // With a parent 800 wide, anchors from 0 to 1 and a sizeDelta of -20, the width is 780; a
    // pivot of 0.5 then puts min.x at -390.
    const glm::vec2 size = parent.size * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot * size, size};
}

RectTransform::Rect RectTransform::rect() const {
    if (gameObject().GetComponent<Canvas>()) return RectOf(transform());
    const Transform* p = transform().parent();
    return RectIn(p ? RectOf(*p) : Rect{});
}

void RectTransform::ApplyLayout(const Rect& parent) {
    if (gameObject().GetComponent<Canvas>()) return;  // the canvas places itself
    Transform& t = transform();
    const glm::vec2 anchorLow = parent.min + parent.size * anchorMin;
    const glm::vec2 anchorHigh = parent.min + parent.size * anchorMax;
    const glm::vec2 anchorPoint = anchorLow + (anchorHigh - anchorLow) * pivot;
    const glm::vec3 local = t.localPosition();
    // It counts as an outside move only if the position differs from the last one written while
    // anchoredPosition is unchanged; if both changed, the layout value wins.
    if (laidOut_ && local != writtenLocal_ && anchoredPosition == writtenAnchored_)
        anchoredPosition = glm::vec2(local) - anchorPoint;
    const glm::vec3 wanted(anchorPoint + anchoredPosition, local.z);
    if (wanted != local) t.SetLocalPosition(wanted);
    laidOut_ = true;
    writtenLocal_ = wanted;
    writtenAnchored_ = anchoredPosition;
}

void RectTransform::ApplyLayout() {
    const Transform* p = transform().parent();
    ApplyLayout(p ? RectOf(*p) : Rect{});
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const glm::mat4& m = transform().localToWorldMatrix();
    const auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.min.x, r.min.y), at(r.min.x, r.max().y), at(r.max().x, r.max().y), at(r.max().x, r.min.y)};
}

bool RectTransform::ContainsScreenPoint(const Transform& t, const Rect& r, glm::vec2 point) {
    const glm::mat4& m = t.localToWorldMatrix();
    // The element lies in its local z = 0 plane: invert the plane's 2D affine map.
    const glm::mat2 axes{glm::vec2(m[0]), glm::vec2(m[1])};
    // A scale of zero flattens the element on screen: the map then has no inverse and no point can
    // hit it.
    if (std::abs(glm::determinant(axes)) < 1e-12f) return false;
    return r.Contains(glm::inverse(axes) * (point - glm::vec2(m[3])));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 point) const { return ContainsScreenPoint(transform(), rect(), point); }

void RectTransform::OnEnable() { ApplyLayout(); }

void RectTransform::Reflect(Reflection<RectTransform>& r) {
    r.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

ENGINE_REFLECT(RectTransform);

}  // namespace engine
