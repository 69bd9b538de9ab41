/*
 * Turns shapes in an element's local space into coloured, textured triangles in screen pixels, and
 * holds the setup shared by all graphics. Both draw helpers put each corner through toScreen and
 * append to the context's mesh; they are const because the mesh is held by reference.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

void UiDrawContext::AddQuad(const Texture* texture, const RectTransform::Rect& area, glm::vec2 uvMin,
                            glm::vec2 uvMax) const {
    const auto vertex = [&](float x, float y, float u, float v) {
        return FrameData::UiVertex{glm::vec2(toScreen * glm::vec4(x, y, 0.0f, 1.0f)), {u, v}, color};
    };
    const glm::vec2 lo = area.min, hi = area.max();
    // Corners run round the rect from its minimum, so the two triangles share the diagonal a to c.
    const auto a = vertex(lo.x, lo.y, uvMin.x, uvMin.y), b = vertex(hi.x, lo.y, uvMax.x, uvMin.y);
    const auto c = vertex(hi.x, hi.y, uvMax.x, uvMax.y), d = vertex(lo.x, hi.y, uvMin.x, uvMax.y);
    mesh.AddTriangle(texture, a, b, c);
    mesh.AddTriangle(texture, a, c, d);
}

void UiDrawContext::AddTriangle(const Texture* texture, glm::vec2 a, glm::vec2 b, glm::vec2 c,
                                const RectTransform::Rect& uvSpace, glm::vec2 uvMin, glm::vec2 uvMax) const {
    const auto vertex = [&](glm::vec2 p) {
        // The corner's fraction of the way across uvSpace: (25, 25) in a 100 × 50 space at the
        // origin gives (0.25, 0.5). An empty space would divide by zero, so its corners take
        // uvMin.
        const glm::vec2 f = uvSpace.size.x > 0.0f && uvSpace.size.y > 0.0f ? (p - uvSpace.min) / uvSpace.size : glm::vec2(0.0f);
        return FrameData::UiVertex{glm::vec2(toScreen * glm::vec4(p, 0.0f, 1.0f)), glm::mix(uvMin, uvMax, f), color};
    };
    mesh.AddTriangle(texture, vertex(a), vertex(b), vertex(c));
}

void Graphic::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Graphic::Reflect(Reflection<Graphic>& r) {
    r.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

ENGINE_REFLECT(Graphic);

}  // namespace engine
