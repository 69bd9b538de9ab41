#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A strip of straight segments through `positions`, drawn as a flat ribbon `width` wide that
/// turns to face the camera. Unlit; the first material's colour tints it.
class LineRenderer : public Renderer {
public:
    static void Reflect(Reflection<LineRenderer>& r);

    std::vector<glm::vec3> positions;
    bool useWorldSpace = true;  // false: positions are in the object's own space
    float startWidth = 0.1f;    // world units
    float widthMultiplier = 1.0f;
    glm::vec4 color{1.0f};

    int positionCount() const { return int(positions.size()); }
    /// Resizes the list; new points are at the origin.
    void SetPositionCount(int count);
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    float width() const { return startWidth * widthMultiplier; }

    Bounds bounds() const override;
    void AddDraws(FrameData& frame, const Camera& camera) const override;

private:
    glm::vec3 WorldPoint(const glm::vec3& p) const;
};

}  // namespace engine
