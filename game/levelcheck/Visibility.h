#pragma once
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/levelcheck/CameraPoses.h"
#include "game/levelcheck/SightLines.h"

namespace engine {
class Camera;
}

namespace game {

class CameraMotionControls;
class Objects_Hidden;

/// The fingertip: about 7 mm, 44 px on a 540 x 960 screen.
constexpr float kFingertipPx = 44.0f;
/// The screen the sizes are given for.
constexpr glm::vec2 kReferenceScreen{540.0f, 960.0f};

/// Whether a tap at a screen point (pixels) reaches the room: away from the screen's edges and
/// the HUD's bands, and not on a UI element.
bool InTapArea(glm::vec2 screenPoint);

/// How findable an object is from where the camera can go.
struct Visibility {
    /// Share of the sampled poses from which the player sees it and a tap on it would find it.
    float share = 0.0f;
    /// The larger side of the box it covers on the reference screen at the closest zoom, in
    /// pixels (the median over the sampled turns and pitches).
    float sizePx = 0.0f;
};

/// Measures findable objects of the level in play from the poses the camera can reach. It
/// moves the main camera while it measures and puts it back when it is done.
class VisibilityProbe {
public:
    /// `controls` initialised for the level; `yawSteps` turns around the room per pitch.
    VisibilityProbe(engine::Camera& camera, const CameraMotionControls& controls, int yawSteps);
    ~VisibilityProbe();
    VisibilityProbe(const VisibilityProbe&) = delete;
    VisibilityProbe& operator=(const VisibilityProbe&) = delete;

    Visibility Measure(const Objects_Hidden& findable);
    int poseCount() const { return int(poses_.size()); }

private:
    bool Findable(const Objects_Hidden& findable, const std::vector<glm::vec3>& points) const;

    engine::Camera& camera_;
    CameraReach reach_;
    std::vector<CameraPose> poses_;
    SightLines sight_;
    glm::vec3 keptPosition_;
    glm::quat keptRotation_;
    float keptSize_;
};

}  // namespace game
