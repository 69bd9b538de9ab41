/*
 * Runs an orbiting camera from touch and wheel input. InitCameraControls has to come first: it
 * measures the room, then replaces target with a pivot object that panning moves. After that
 * Update handles zoom and pan while canControl is set, and LateUpdate turns drags into speeds that
 * AdjustCameraPos applies and lets die away. Zoom and pan are linked, since the zoom goal decides
 * how far the pivot may stray. ShowHint takes over zoom and pivot for a while to show the whole
 * room.
 */
#include "game/camera/CameraMotionControls.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameHandler.h"
#include "game/levels/hidden/TouchHandler.h"

namespace game {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

/// Critically damped spring toward `goal`, keeping its speed in `velocity`; never passes the goal.
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - goal;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // True when the step has reached or crossed the goal from either side; it then lands there and
    // drops its speed, so it cannot swing back.
    if ((goal - current > 0.0f) == (result > goal)) {
        result = goal;
        velocity = 0.0f;
    }
    return result;
}

}  // namespace

void CameraMotionControls::Awake() {
    // Replaces the declared default. A 1080 by 1920 screen gives 3000 / 3000 * 0.03 = 0.03, so a
    // 100 pixel spread moves the orthographic goal by 3.
    zoomSensitivity = float(engine::Screen::width + engine::Screen::height) / 3000.0f * 0.03f;
    camera = gameObject().GetComponent<engine::Camera>();
}

void CameraMotionControls::Start() {
    auto* touchHandler = gameObject().AddComponent<TouchHandler>();
    if (GameHandler::instance) GameHandler::instance->touchHandler = touchHandler;
}

// The order matters: the bounds need target to be the room, and InitCamTarget swaps it for a
// pivot. A second call would measure that pivot instead.
void CameraMotionControls::InitCameraControls() {
    CalculateTargetBounds();
    clampPanMovementDefault = ClampPanMovement;
    if (GameHandler::instance) senstivity = GameHandler::instance->mobileSenstivity;
    if (camera) {
        cameraFieldOfView = camera->fieldOfView;
        cameraOrthographicSize = camera->orthographicSize;
    }
    startRotation = transform().eulerAngles();
    yRotationAxis = startRotation.x;
    // AdjustCameraPos multiplies by rotationSpeed again, so a yaw of 30 degrees at 0.1 is stored
    // as 300. The speed must not be zero.
    xRotationAxis = startRotation.y / rotationSpeed;
    AdjustCameraPos();
    InitCamTarget();
}

void CameraMotionControls::CalculateTargetBounds() {
    // The clouds hang under the room but must not widen the area the player may pan over.
    if (engine::SceneObject* clouds = engine::Find("Clouds")) clouds->transform().SetParent(nullptr, true);
    const engine::Bounds bounds = target ? GetChildRendererBounds(*target) : engine::Bounds{};
    // A room 9 units wide allows 4 units of panning each way, and the width sets the limit for
    // depth as well.
    const float limit = bounds.size().x / 2.25f;
    ClampPanMovement = glm::vec2(limit, limit);
}

engine::Bounds CameraMotionControls::GetChildRendererBounds(engine::SceneObject& root) const {
    const std::vector<engine::Renderer*> renderers = root.GetComponentsInChildren<engine::Renderer>();
    if (renderers.empty()) return engine::Bounds{};
    // Starting from a real box keeps the union to what the renderers cover.
    engine::Bounds bounds = renderers.front()->bounds();
    for (size_t i = 1; i < renderers.size(); ++i) bounds.Encapsulate(renderers[i]->bounds());
    return bounds;
}

void CameraMotionControls::InitCamTarget() {
    engine::SceneObject* pivot = engine::CreateObject("Cam target");
    if (target) pivot->transform().SetParent(&target->transform(), true);
    target = pivot;
    // Starts the followed point on the pivot itself, so the camera does not glide over from the
    // old target.
    lerptagetpos = pivot->transform().position();
}

void CameraMotionControls::Update() {
    // Stops zoom and pan only; LateUpdate does not look at canControl and goes on orbiting.
    if (!canControl) return;
    Zoom();
    if (!target) return;
    // The pivot faces the camera horizontally, so panning moves it in screen terms.
    engine::Transform& pivot = target->transform();
    const glm::vec3 eye = transform().position();
    pivot.LookAt(glm::vec3(eye.x, pivot.position().y, eye.z));
}

void CameraMotionControls::Zoom() {
    using engine::Input;
    const float dt = engine::Time::deltaTime;
    float a = 0.0f;
    if (Input::touchCount() == 2) {
        // Stays false until no finger is down, so lifting one finger after a pinch does not start
        // an orbit with the other.
        canDrag = false;
        const engine::Touch& touch0 = Input::GetTouch(0);
        const engine::Touch& touch1 = Input::GetTouch(1);
        const glm::vec2 previous0 = touch0.position - touch0.deltaPosition;
        const glm::vec2 previous1 = touch1.position - touch1.deltaPosition;
        // Positive when the fingers close in: from 300 to 280 pixels apart gives 20, which at a
        // sensitivity of 0.03 raises the size by 0.6 and zooms out.
        const float d = glm::distance(previous0, previous1) - glm::distance(touch0.position, touch1.position);
        a = d * zoomSensitivity;
        cameraOrthographicSize += a;
        CameraPanMovement(touch0, touch1);
        if (cameraProjection == CameraProjection::Orthographic) {
            cameraOrthographicSize = std::clamp(cameraOrthographicSize, cameraZoomRangeOrtho.x, cameraZoomRangeOrtho.y);
        } else if (zoomMode == ZoomMode::CameraFieldOfView) {
            if (camera) camera->fieldOfView = cameraFieldOfView;
            cameraFieldOfView = std::clamp(cameraFieldOfView + d * zoomSensitivity, cameraZoomRangeFOV.x, cameraZoomRangeFOV.y);
        }
    } else if (Input::touchCount() == 0) {
        canDrag = true;
    }

    const float scroll = Input::GetAxis("Mouse ScrollWheel");
    if (scroll != 0.0f) {
        if (cameraProjection == CameraProjection::Orthographic) {
            cameraOrthographicSize = std::clamp(cameraOrthographicSize + scroll * zoomSensitivity * 50.0f,
                                                cameraZoomRangeOrtho.x, cameraZoomRangeOrtho.y);
        } else if (zoomMode == ZoomMode::CameraFieldOfView) {
            const float goal = scroll > 0.0f ? cameraZoomRangeFOV.x : cameraZoomRangeFOV.y;
            // The smoothing time is itself a multiple of dt, so at the default softness of 10
            // omega * dt is 2 / 10 = 0.2 at ordinary frame times. The zoom thus advances by frames
            // with wheel motion, not by seconds.
            cameraFieldOfView = SmoothDamp(cameraFieldOfView, goal, zoomVelocity, dt * zoomSoothness, dt);
        } else {
            const float goal = scroll > 0.0f ? cameraZoomRangeZAxis.x : cameraZoomRangeZAxis.y;
            zAxisDistance = SmoothDamp(zAxisDistance, goal, zoomVelocityZAxis, dt * zoomSoothness, dt);
        }
    }

    if (!camera) return;
    if (cameraProjection == CameraProjection::Orthographic) {
        // Closes a share of the gap each frame, 6 percent at 0.02 seconds, so the view trails the
        // goal smoothly.
        camera->orthographicSize = Lerp(camera->orthographicSize, cameraOrthographicSize, dt * 3.0f);
        // Fingers at rest stop the zoom where the camera is instead of letting it drift on.
        if (std::abs(a) < 0.01f) cameraOrthographicSize = camera->orthographicSize;
    } else if (zoomMode == ZoomMode::CameraFieldOfView && scroll != 0.0f) {
        camera->fieldOfView = cameraFieldOfView;
    }
}

void CameraMotionControls::CameraPanMovement(const engine::Touch& touch0, const engine::Touch& touch1) {
    if (!target) return;
    // Averaging cancels opposite motion: fingers moving by 10 and -10 give 0, so an even pinch
    // does not pan.
    const glm::vec2 m = (touch0.deltaPosition + touch1.deltaPosition) / 2.0f;
    engine::Transform& pivot = target->transform();
    // The pivot faces the camera, so its own right is the screen's left. With a positive
    // senstivity the pivot moves against the fingers and the room appears to follow them.
    pivot.Translate(glm::vec3(senstivity * m.x, 0.0f, 0.0f));
    pivot.Translate(glm::vec3(0.0f, 0.0f, senstivity * m.y));
    const glm::vec2 limit = AdjustTargetBounds();
    const glm::vec3 p = pivot.localPosition();
    // The limits are relative to the pivot's parent, and the height is held at zero so panning
    // stays in the floor plane.
    pivot.SetLocalPosition(glm::vec3(std::clamp(p.x, -limit.x, limit.x), 0.0f, std::clamp(p.z, -limit.y, limit.y)));
}

glm::vec2 CameraMotionControls::AdjustTargetBounds() const {
    const float range = cameraZoomRangeOrtho.y - cameraZoomRangeOrtho.x;
    // With a range of 2 to 5, a goal of 3.5 gives t = 0.5 and half the pan limit. An empty range
    // counts as zoomed out and locks panning.
    const float t = range != 0.0f ? (cameraOrthographicSize - cameraZoomRangeOrtho.x) / range : 1.0f;
    return glm::mix(clampPanMovementDefault, glm::vec2(0.0f), std::clamp(t, 0.0f, 1.0f));
}

void CameraMotionControls::LateUpdate() {
    using engine::Input;
    const float dt = engine::Time::deltaTime;
    // Feeding speed in while AdjustCameraPos drains it settles near rotationSensitivity /
    // rotationSmoothing: 1 / 2 = 0.5 by default, or about 0.05 degrees of yaw per frame.
    if (autoRotate) xVelocity += rotationSensitivity * dt;
    if (!target) return;
    // A drag that began on a button belongs to the UI, not to the orbit.
    const engine::UiSystem* ui = engine::World::Current().Get<engine::UiSystem>();
    const bool pressOnUi = ui && ui->pressTakenByUi();
    if (Input::touchCount() > 0 && canDrag && !pressOnUi && Input::GetTouch(0).phase == engine::TouchPhase::Moved) {
        xVelocity += Input::GetAxis("Mouse X") * rotationSensitivity;
        // Subtracted, so dragging down raises the pitch and lifts the camera over the room.
        yVelocity -= Input::GetAxis("Mouse Y") * rotationSensitivity;
    }
    AdjustCameraPos();
}

// Each call moves the orbit on by one step, so calling it twice in a frame would double the turn.
void CameraMotionControls::AdjustCameraPos() {
    const float dt = engine::Time::deltaTime;
    xRotationAxis += xVelocity;
    yRotationAxis += yVelocity;
    yRotationAxis = ClampAngleBetweenMinAndMax(yRotationAxis, rotationLimit.x, rotationLimit.y);
    const glm::quat rotation = engine::EulerToQuat(glm::vec3(yRotationAxis, xRotationAxis * rotationSpeed, 0.0f));
    if (target) lerptagetpos = glm::mix(lerptagetpos, target->transform().position(), std::clamp(dt * 5.0f, 0.0f, 1.0f));
    transform().SetRotation(rotation);
    // Sets the camera back from the followed point along its own view direction, which keeps that
    // point in the centre at any angle.
    transform().SetPosition(rotation * glm::vec3(0.0f, 0.0f, -zAxisDistance) + lerptagetpos);
    // Speeds shrink after they are used, by 4 percent in a 0.02 second frame at the default
    // smoothing. Lerp limits the share to 1, so a long frame stops the turn instead of reversing
    // it.
    xVelocity = Lerp(xVelocity, 0.0f, dt * rotationSmoothing);
    yVelocity = Lerp(yVelocity, 0.0f, dt * rotationSmoothing);
}

float CameraMotionControls::ClampAngleBetweenMinAndMax(float angle, float min, float max) {
    // Takes off one turn at most, so 370 becomes 10 before the limits apply.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

void CameraMotionControls::ShowHint_ZoomOut() { StartRoutine(ShowHint()); }

engine::Routine CameraMotionControls::ShowHint() {
    // Keeps Zoom from writing the camera size while this routine does. It stays off when the
    // routine ends; this class does not set it back.
    canControl = false;
    const float startSize = camera ? camera->orthographicSize : cameraZoomRangeOrtho.y;
    const glm::vec3 startPosition = target ? target->transform().position() : glm::vec3(0.0f);
    float t = 0.0f;
    cameraOrthographicSize = cameraZoomRangeOrtho.y;
    while (t < 1.0f) {
        // Runs for about one second of game time. The last step can carry t past 1, so both blends
        // are capped and finish exactly on their goals.
        t += engine::Time::deltaTime;
        if (camera) camera->orthographicSize = Lerp(startSize, cameraZoomRangeOrtho.y, t);
        if (target) target->transform().SetPosition(glm::mix(startPosition, glm::vec3(0.0f), std::min(t, 1.0f)));
        co_await engine::EndOfFrame{};
    }
}

// Lists what can be set from outside. Speeds, angles and zoom goals are left out, since they start
// at their defaults or are worked out in Awake and InitCameraControls.
void CameraMotionControls::Reflect(engine::Reflection<CameraMotionControls>& r) {
    r.Field("autoRotate", &CameraMotionControls::autoRotate)
        .Field("rotationSpeed", &CameraMotionControls::rotationSpeed)
        .Field("rotationSmoothing", &CameraMotionControls::rotationSmoothing)
        .Field("target", &CameraMotionControls::target)
        .Field("rotationSensitivity", &CameraMotionControls::rotationSensitivity)
        .Field("rotationLimit", &CameraMotionControls::rotationLimit)
        .Field("zAxisDistance", &CameraMotionControls::zAxisDistance)
        .Field("zoomMode", &CameraMotionControls::zoomMode)
        .Field("cameraProjection", &CameraMotionControls::cameraProjection)
        .Field("cameraZoomRangeOrtho", &CameraMotionControls::cameraZoomRangeOrtho)
        .Field("cameraZoomRangeFOV", &CameraMotionControls::cameraZoomRangeFOV)
        .Field("cameraZoomRangeZAxis", &CameraMotionControls::cameraZoomRangeZAxis)
        .Field("zoomSoothness", &CameraMotionControls::zoomSoothness)
        .Field("canControl", &CameraMotionControls::canControl)
        .Operation("InitCameraControls", &CameraMotionControls::InitCameraControls)
        .Operation("ShowHint_ZoomOut", &CameraMotionControls::ShowHint_ZoomOut);
}

}  // namespace game

using game::CameraMotionControls;
ENGINE_REFLECT(CameraMotionControls);
