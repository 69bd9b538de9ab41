#pragma once
#include <glm/glm.hpp>

namespace engine {
class Camera;
}

namespace game {

struct CameraPlane {
    /// The world point under `screenCoord` (pixels) at view depth `zDepth` in front of the
    /// perspective `camera`.
    static glm::vec3 ScreenToWorldPlanePoint(const engine::Camera& camera, float zDepth, const glm::vec3& screenCoord);
};

}  // namespace game
