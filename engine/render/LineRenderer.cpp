/*
 * Turns a list of points into one world-space strip in the frame. The bounds and the draw both
 * pass points through WorldPoint, so they agree on where the line is, whichever space the points
 * are stored in. Bad indices are tolerated: a write is dropped and a read gives the origin.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void LineRenderer::Reflect(Reflection<LineRenderer>& r) {
    r.Base<Renderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("color", &LineRenderer::color);
}
ENGINE_REFLECT(LineRenderer);

// A negative count becomes 0; cast straight to size_t it would turn into a huge size.
void LineRenderer::SetPositionCount(int count) { positions.resize(size_t(std::max(count, 0)), glm::vec3(0.0f)); }

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index >= 0 && index < positionCount()) positions[size_t(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[size_t(index)] : glm::vec3(0.0f);
}

glm::vec3 LineRenderer::WorldPoint(const glm::vec3& p) const {
    return useWorldSpace ? p : glm::vec3(transform().localToWorldMatrix() * glm::vec4(p, 1.0f));
}

Bounds LineRenderer::bounds() const {
    if (positions.empty()) return Bounds(transform().position(), glm::vec3(0.0f));
    const glm::vec3 first = WorldPoint(positions.front());
    Bounds b(first, glm::vec3(0.0f));
    for (const glm::vec3& p : positions) b.Encapsulate(WorldPoint(p));
    // The ribbon turns with the camera, so half the width is added on every axis: 0.1 wide adds
    // 0.05.
    b.extents += glm::vec3(0.5f * width());
    return b;
}

void LineRenderer::AddDraws(FrameData& frame, const Camera&) const {
    // One point makes no segment.
    if (positions.size() < 2) return;
    FrameData::Line& line = frame.lines.emplace_back();
    line.points.clear();
    for (const glm::vec3& p : positions) line.points.push_back(WorldPoint(p));
    line.width = width();
    line.color = color * tint();
}

}  // namespace engine
