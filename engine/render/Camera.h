#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Ray.h"
#include "engine/scene/Reflection.h"

namespace engine {

/// A view of the scene. It looks along its object's +z with y up and +x to the right (the
/// engine's left-handed axes); its transform's scale is ignored. Screen points are pixels from
/// the bottom-left corner of the screen; viewport points run from (0, 0) there to (1, 1) at the
/// top right. In both, z is the distance in front of the camera along its view axis.
class Camera : public Behaviour {
public:
    static void Reflect(Reflection<Camera>& r);

    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height, world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};  // the clear colour

    /// Width over height: the screen's unless set.
    float aspect() const;
    void SetAspect(float aspect);
    /// Back to following the screen.
    void ResetAspect();
    int pixelWidth() const;
    int pixelHeight() const;

    /// World to the camera's own axes (z forward).
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 cameraToWorldMatrix() const;
    /// The camera's axes to OpenGL clip space.
    glm::mat4 projectionMatrix() const;

    /// The ray from the near plane through a screen point (its z is ignored); unit direction.
    Ray ScreenPointToRay(const glm::vec3& screenPixels) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPixels) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screenPixels) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;

    /// The first enabled camera on an active object tagged "MainCamera"; null if there is none.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

private:
    float aspect_ = 0.0f;  // 0: the screen's
};

}  // namespace engine
