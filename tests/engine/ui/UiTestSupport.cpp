/*
 * Builds canvases, boxes and images in a world, scripts taps, and measures the triangles the UI
 * hands to the renderer. MakeImage goes through MakeBox, which lays the element out at once.
 * UiArea and UiCovers both read uiVertices three at a time and use Cross, in a way that works for
 * either winding.
 */
#include "engine/ui/UiTestSupport.h"

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {
namespace {

// Twice the signed area of the triangle spanned by a and b; the sign tells on which side of a the
// vector b lies.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

engine::WorldOptions UiContent(int screenWidth, int screenHeight) {
    engine::WorldOptions o;
    o.contentDir = HIDEOUT_TEST_DATA "/ui";
    o.screenWidth = screenWidth;
    o.screenHeight = screenHeight;
    return o;
}

std::string ScenePath(const std::string& name) { return HIDEOUT_TEST_DATA "/ui/scenes/" + name; }

engine::SceneObject* MakeCanvas(engine::World& world, const std::string& name, int sortOrder) {
    engine::SceneObject* o = world.CreateObject(name);
    o->AddComponent<engine::Canvas>()->sortOrder = sortOrder;
    return o;
}

engine::RectTransform* MakeBox(engine::World& world, engine::Transform& parent, const std::string& name, glm::vec2 min,
                               glm::vec2 size) {
    engine::SceneObject* o = world.CreateObject(name, &parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    // With both anchors and the pivot at zero, anchoredPosition is the offset between the two
    // bottom-left corners and sizeDelta is the full size.
    rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.0f);
    rt->anchoredPosition = min;
    rt->sizeDelta = size;
    rt->ApplyLayout();
    return rt;
}

engine::Image* MakeImage(engine::World& world, engine::Transform& parent, const std::string& name, glm::vec2 min,
                         glm::vec2 size) {
    return MakeBox(world, parent, name, min, size)->gameObject().AddComponent<engine::Image>();
}

void Tap(engine::World& world, glm::vec2 point) {
    world.Get<engine::InputSystem>()->scripted().Tap(point);
    world.RunFrames(2);
}

const engine::FrameData& UiFrame(engine::World& world) { return world.Get<engine::RenderSystem>()->GatherFrame(); }

float UiArea(const engine::FrameData& frame) {
    float area = 0.0f;
    const auto& v = frame.uiVertices;
    // Writing i + 2 < size() also copes with an empty list, where size() - 2 would wrap around.
    // Where triangles overlap, the shared area is added for each of them.
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        area += std::abs(Cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position)) * 0.5f;
    return area;
}

bool UiCovers(const engine::FrameData& frame, glm::vec2 p) {
    const auto& v = frame.uiVertices;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const glm::vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        // The point is inside when the signs agree; a zero agrees with both, so edges are covered.
        // For (0,0), (4,0), (0,4) the point (1,1) gives 4, 8, 4 and is in, while (5,1) gives 4,
        // -8, 20 and is out.
        const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
        const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0, hasPos = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(hasNeg && hasPos)) return true;
    }
    return false;
}

}  // namespace uitest
