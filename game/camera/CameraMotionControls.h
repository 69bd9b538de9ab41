#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Reflection.h"

namespace engine {
struct Bounds;
class Camera;
class SceneObject;
struct Touch;
}  // namespace engine

namespace game {

enum class ZoomMode { CameraFieldOfView = 0, ZAxisDistance = 1 };
/// Only picks the zoom path; the camera's own projection is the scene's and must agree.
enum class CameraProjection { Perspective = 0, Orthographic = 1 };

/// Orbit, pinch-zoom and pan camera of the hidden-object levels. One finger orbits the camera
/// around a pivot, two fingers zoom and move the pivot over the room, the wheel zooms too.
class CameraMotionControls : public engine::Behaviour {
public:
    bool autoRotate = true;
    float rotationSpeed = 0.1f;  // degrees of yaw per unit of xRotationAxis
    glm::vec3 startRotation{0.0f};
    float rotationSmoothing = 2.0f;
    engine::Ref<engine::SceneObject> target;
    float rotationSensitivity = 1.0f;
    glm::vec2 rotationLimit{5.0f, 80.0f};  // pitch, degrees
    float zAxisDistance = 0.45f;
    ZoomMode zoomMode = ZoomMode::CameraFieldOfView;
    CameraProjection cameraProjection = CameraProjection::Orthographic;
    glm::vec2 cameraZoomRangeOrtho{2.0f, 5.0f};
    glm::vec2 cameraZoomRangeFOV{10.0f, 60.0f};
    glm::vec2 cameraZoomRangeZAxis{10.0f, 60.0f};
    float zoomSoothness = 10.0f;
    float zoomSensitivity = 2.0f;  // per pixel of pinch; scaled to the screen at creation
    engine::Ref<engine::Camera> camera;
    float cameraFieldOfView = 0.0f;
    float cameraOrthographicSize = 0.0f;  // the zoom goal
    float xVelocity = 0.0f;
    float yVelocity = 0.0f;
    float xRotationAxis = 0.0f;  // yaw in rotationSpeed units
    float yRotationAxis = 0.0f;  // pitch, degrees
    float zoomVelocity = 0.0f;
    float zoomVelocityZAxis = 0.0f;
    bool canDrag = false;
    glm::vec2 clampPanMovementDefault{0.0f};
    bool canControl = false;
    float senstivity = 0.0f;  // pan distance per pixel
    glm::vec3 lerptagetpos{0.0f};
    glm::vec2 ClampPanMovement{0.0f};

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void InitCameraControls();
    void ShowHint_ZoomOut();

    void CalculateTargetBounds();
    engine::Bounds GetChildRendererBounds(engine::SceneObject& root) const;
    void InitCamTarget();
    void Zoom();
    void CameraPanMovement(const engine::Touch& touch0, const engine::Touch& touch1);
    /// Pan limit for the current zoom goal: full when zoomed in, none when zoomed out.
    glm::vec2 AdjustTargetBounds() const;
    void AdjustCameraPos();
    static float ClampAngleBetweenMinAndMax(float angle, float min, float max);
    engine::Routine ShowHint();

    static void Reflect(engine::Reflection<CameraMotionControls>& r);
};

}  // namespace game
