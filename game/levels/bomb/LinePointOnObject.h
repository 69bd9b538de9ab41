#pragma once
#include <glm/glm.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Camera;
class Image;
class LineRenderer;
}  // namespace engine

namespace game {

/// A marker that, each time it is enabled, raises a pointer on a thin line above its start point
/// and keeps it facing the camera; the pointer rises higher and grows as the camera zooms out.
/// In a bomb level it then fills its progress image and turns green.
class LinePointOnObject : public engine::Behaviour {
public:
    engine::Ref<engine::LineRenderer> linePoint;  // two points, on the marker's own object
    engine::Ref<engine::SceneObject> startPoint;
    float height_ = 0.0f;  // rise per unit of half the camera's orthographic size
    float newheight_ = 0.0f;
    bool startAnim = true;
    float speedanim = 1.0f;  // rises per second
    engine::Ref<engine::SceneObject> pointLocation;  // carries the pointer's SpriteRenderer
    glm::vec3 pointLocationPos{1.0f};
    engine::Ref<engine::SceneObject> lookatpos;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Image> fillImage;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void ObjectFoundStartAnim();
    engine::Routine LineDraw();

    static void Reflect(engine::Reflection<LinePointOnObject>& r);

private:
    /// Puts the marker at height `y` and the line's far end on it.
    void HoldAt(float y);
};

}  // namespace game
