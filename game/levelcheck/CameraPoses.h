#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class CameraMotionControls;

/// How far the hidden-object camera lets a player go: pitch and zoom ranges, its distance
/// behind the pivot, the pan limit when fully zoomed in, and the room the pivot pans across.
/// Taken from controls that have been initialised for the level.
struct CameraReach {
    glm::vec2 pitch{5.0f, 80.0f};      // degrees
    glm::vec2 orthoSize{2.0f, 5.0f};   // closest, farthest
    float distance = 0.45f;
    glm::vec2 panAtClosest{0.0f};
    const engine::Transform* room = nullptr;  // null: the pivot pans in world axes

    static CameraReach Of(const CameraMotionControls& controls);
    /// The pan limit at an orthographic size: the full limit zoomed in, none zoomed out.
    glm::vec2 PanLimit(float size) const;
};

struct CameraPose {
    float pitch = 0.0f;  // degrees
    float yaw = 0.0f;    // degrees
    float orthoSize = 0.0f;
};

/// Poses spread over what the camera can reach: `yawSteps` turns around the room at three
/// pitches, each at the closest and the farthest zoom.
std::vector<CameraPose> SampleCameraPoses(const CameraReach& reach, int yawSteps);

/// Places `camera` as the controls would at `pose`, its pivot panned toward `focus` as far as
/// the pan limit at that zoom allows (a player pans toward what they look for).
void PlaceCamera(engine::Camera& camera, const CameraReach& reach, const CameraPose& pose, const glm::vec3& focus);

}  // namespace game
