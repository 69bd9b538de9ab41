#pragma once
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Camera;
}

namespace game {

class Level_Handler;

/// The steps of the tutorial, in order.
enum class GuideStates : int {
    ZoomIn = 0,
    ZoomOut = 1,
    MoveUp = 2,
    MoveDown = 3,
    MoveLeftRight = 4,
    PointOutObject = 5,
    GuideComplete = 6,
};

/// Teaches the camera gestures one step at a time (zoom in, zoom out, tilt up, tilt down, turn,
/// find one object), each step with its own instruction; the level's clock starts when it ends.
class Guide : public engine::Behaviour {
public:
    GuideStates guideStates = GuideStates::ZoomIn;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::SceneObject> guideImage;
    engine::Ref<engine::SceneObject> zoomInObject;
    engine::Ref<engine::SceneObject> zoomOutObject;
    engine::Ref<engine::SceneObject> moveUpObject;
    engine::Ref<engine::SceneObject> moveDownObject;
    engine::Ref<engine::SceneObject> moveLeftRightObject;
    engine::Ref<engine::SceneObject> hiddenObjectPointer;
    float refrenceVal = 0.0f;  // the running step's start: camera degrees, or objects left
    bool isGuideComplete = false;
    bool isGuideInitialized = false;
    engine::Ref<Level_Handler> level_Handler;

    void InitGuide(Level_Handler* level_Handler_);
    void GuideManager();
    void GuideValid();
    void Update() override;

    static void Reflect(engine::Reflection<Guide>& r);

private:
    /// The camera's pitch and yaw, each in [0, 360).
    float Pitch() const;
    float Yaw() const;
    int ObjectsLeft() const;
};

}  // namespace game
