/*
 * Turns the limits of the camera controls into a set of test poses and puts a camera at them.
 * CameraReach::Of copies the limits, SampleCameraPoses spreads pitch, yaw and zoom over them, and
 * PlaceCamera works out the pan for one pose. The room is held as a plain pointer, so a reach must
 * not be used after the room is gone.
 */
#include "game/levelcheck/CameraPoses.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/camera/CameraMotionControls.h"

namespace game {

CameraReach CameraReach::Of(const CameraMotionControls& controls) {
    CameraReach reach;
    reach.pitch = controls.rotationLimit;
    reach.orthoSize = controls.cameraZoomRangeOrtho;
    reach.distance = controls.zAxisDistance;
    reach.panAtClosest = controls.clampPanMovementDefault;
    // Initialised controls orbit the "Cam target" pivot, which pans in the frame of the room root.
    reach.room = controls.target ? controls.target->transform().parent() : nullptr;
    return reach;
}

glm::vec2 CameraReach::PanLimit(float size) const {
    const float span = orthoSize.y - orthoSize.x;
    // With sizes 2 to 5, size 3.5 gives t 0.5 and half the pan limit; an empty zoom range counts
    // as zoomed out, so no pan.
    const float t = span > 0.0f ? std::clamp((size - orthoSize.x) / span, 0.0f, 1.0f) : 1.0f;
    return panAtClosest * (1.0f - t);
}

std::vector<CameraPose> SampleCameraPoses(const CameraReach& reach, int yawSteps) {
    constexpr int kPitches = 3;
    std::vector<CameraPose> poses;
    const int turns = std::max(1, yawSteps);
    for (int z = 0; z < 2; ++z)
        for (int p = 0; p < kPitches; ++p)
            for (int y = 0; y < turns; ++y) {
                CameraPose pose;
                pose.orthoSize = z == 0 ? reach.orthoSize.x : reach.orthoSize.y;
                // The middle of each third of the range: 5 to 80 degrees gives 17.5, 42.5 and
                // 67.5.
                pose.pitch = reach.pitch.x + (reach.pitch.y - reach.pitch.x) * (float(p) + 0.5f) / float(kPitches);
                // Stops one step short of 360, which would repeat yaw 0.
                pose.yaw = 360.0f * float(y) / float(turns);
                poses.push_back(pose);
            }
    return poses;
}

void PlaceCamera(engine::Camera& camera, const CameraReach& reach, const CameraPose& pose, const glm::vec3& focus) {
    const glm::quat rotation = engine::EulerToQuat(glm::vec3(pose.pitch, pose.yaw, 0.0f));
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // The pivot that would put `focus` in the middle of the view, on the pivot's plane.
    glm::vec3 local = reach.room ? reach.room->InverseTransformPoint(focus) : focus;
    const glm::vec3 ahead = reach.room ? reach.room->InverseTransformDirection(forward) : forward;
    // Follows the view direction from focus to the plane y = 0. A nearly level view has no usable
    // crossing and would divide by almost nothing, so there the height is simply dropped below.
    if (std::abs(ahead.y) > 1e-4f) local -= ahead * (local.y / ahead.y);
    const glm::vec2 limit = reach.PanLimit(pose.orthoSize);
    local = glm::vec3(std::clamp(local.x, -limit.x, limit.x), 0.0f, std::clamp(local.z, -limit.y, limit.y));
    const glm::vec3 pivot = reach.room ? reach.room->TransformPoint(local) : local;
    engine::Transform& t = camera.transform();
    t.SetRotation(rotation);
    t.SetPosition(rotation * glm::vec3(0.0f, 0.0f, -reach.distance) + pivot);
    camera.orthographicSize = pose.orthoSize;
}

}  // namespace game
