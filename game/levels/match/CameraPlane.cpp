/*
 * Finds the world point under a pixel by scaling the view frustum to the wanted depth.
 */
#include "game/levels/match/CameraPlane.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace game {

glm::vec3 CameraPlane::ScreenToWorldPlanePoint(const engine::Camera& camera, float zDepth,
                                               const glm::vec3& screenCoord) {
    const glm::vec3 viewport = camera.ScreenToViewportPoint(screenCoord);
    const float tanHalfFov = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    // Viewport 0..1 becomes -1..1. At 90 degrees, aspect 2 and depth 3, viewport (1, 0.5) gives
    // local (6, 0, 3).
    const glm::vec3 local((2.0f * viewport.x - 1.0f) * camera.aspect() * tanHalfFov * zDepth,
                          (2.0f * viewport.y - 1.0f) * tanHalfFov * zDepth, zDepth);
    return camera.transform().TransformPoint(local);
}

}  // namespace game
