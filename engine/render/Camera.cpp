/*
 * Converts points between world, viewport and screen space and builds the view and projection
 * matrices from the object's transform and the screen's size. Screen conversions go through
 * viewport space, and rays start from a viewport point placed on the near plane. Enabling and
 * disabling keep a shared list of cameras, which main() searches by tag.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Screen.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Enabled cameras on active objects, in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::Reflect(Reflection<Camera>& r) {
    r.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor);
}
ENGINE_REFLECT(Camera);

float Camera::aspect() const {
    // Zero means no aspect was set; a screen without height then gives 1 rather than a division by
    // zero.
    if (aspect_ > 0.0f) return aspect_;
    return pixelHeight() > 0 ? float(pixelWidth()) / float(pixelHeight()) : 1.0f;
}

// A negative aspect becomes 0, which goes back to following the screen.
void Camera::SetAspect(float aspect) { aspect_ = std::max(aspect, 0.0f); }
void Camera::ResetAspect() { aspect_ = 0.0f; }
int Camera::pixelWidth() const { return Screen::width; }
int Camera::pixelHeight() const { return Screen::height; }

// Built from position and rotation alone, so the object's scale can't stretch the view.
glm::mat4 Camera::cameraToWorldMatrix() const {
    const Transform& t = transform();
    return glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const glm::mat3 rotation = glm::mat3_cast(glm::inverse(transform().rotation()));
    glm::mat4 m(rotation);
    // The inverse of a rotation R and a move by p is R⁻¹ with the translation -(R⁻¹p), so the
    // camera's own position maps to the origin.
    m[3] = glm::vec4(-(rotation * transform().position()), 1.0f);
    return m;
}

glm::mat4 Camera::projectionMatrix() const {
    // Left-handed forms: the camera's axes have z pointing into the screen, as clip space does.
    if (orthographic) {
        // A size of 5 with an aspect of 2 shows 20 by 10 world units.
        const float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 p = glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1.0f));
    glm::vec2 halfView{orthographicSize * aspect(), orthographicSize};  // half the view at depth p.z
    if (!orthographic) {
        // A point in the camera's plane has no image; keep it finite, far off to its side.
        const float depth = std::abs(p.z) < 1e-6f ? std::copysign(1e-6f, p.z) : p.z;
        const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
        // The depth keeps its sign, so a point behind the camera comes out mirrored, with a
        // negative z to tell it by.
        halfView = glm::vec2(tanHalf * aspect(), tanHalf) * depth;
    }
    // With a 90 degree field of view and an aspect of 1, the camera-space point (1, 0, 2) has a
    // half view of 2, an ndc of (0.5, 0) and a viewport point of (0.75, 0.5, 2).
    const glm::vec2 ndc = glm::vec2(p) / halfView;
    return {0.5f * ndc + 0.5f, p.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::vec2 ndc = 2.0f * glm::vec2(viewport) - 1.0f;
    glm::vec2 halfView{orthographicSize * aspect(), orthographicSize};
    if (!orthographic) {
        const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
        // In perspective the view narrows to nothing at z 0, so every viewport point at that depth
        // gives the camera's position.
        halfView = glm::vec2(tanHalf * aspect(), tanHalf) * viewport.z;
    }
    const glm::vec3 p{ndc * halfView, viewport.z};
    return glm::vec3(cameraToWorldMatrix() * glm::vec4(p, 1.0f));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    const glm::vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are parallel; perspective rays fan out from the camera's position, which
    // needs a near plane other than 0 to leave a direction to normalize.
    const glm::vec3 direction = orthographic ? transform().forward() : origin - transform().position();
    return {origin, glm::normalize(direction)};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
    // A screen of size 0 is divided by 1 instead, which keeps the result finite.
    return {s.x / float(std::max(pixelWidth(), 1)), s.y / float(std::max(pixelHeight(), 1)), s.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const {
    return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Ray Camera::ScreenPointToRay(const glm::vec3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }
glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Camera* Camera::main() {
    for (Camera* c : EnabledCameras())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }
// The list holds plain pointers, so a camera must leave it before it is destroyed or main() would
// read freed memory.
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

}  // namespace engine
