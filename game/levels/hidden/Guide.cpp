/*
 * Runs the camera tutorial as a small state machine. InitGuide shows the first step and arms
 * Update, which then calls GuideValid every frame. GuideValid compares the camera or the number of
 * objects left with refrenceVal and, once the player has done what the step asks, moves
 * guideStates on and calls GuideManager to set up the next step. The last step saves the tutorial
 * as done and starts the level's timer.
 */
#include "game/levels/hidden/Guide.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Constant.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Timer.h"

namespace game {
namespace {

void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// std::fmod keeps the sign of its dividend, so a negative remainder is lifted by one turn: -10
// becomes 350, while 370 becomes 10.
float Degrees360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

// The camera and the level must be in place before GuideManager runs, because the steps read them
// for their starting values. Update ignores the guide until the flag on the last line is set.
void Guide::InitGuide(Level_Handler* level_Handler_) {
    guideStates = GuideStates::ZoomIn;
    cam = engine::Camera::main();
    level_Handler = level_Handler_;
    GuideManager();
    isGuideInitialized = true;
}

float Guide::Pitch() const { return cam ? Degrees360(cam->transform().eulerAngles().x) : 0.0f; }

float Guide::Yaw() const { return cam ? Degrees360(cam->transform().eulerAngles().y) : 0.0f; }

int Guide::ObjectsLeft() const { return level_Handler ? int(level_Handler->objs_Hidden.size()) : 0; }

// Runs once on entering a step: hides the previous step's instruction, shows its own and, where
// GuideValid measures a change, stores the starting value.
void Guide::GuideManager() {
    switch (guideStates) {
        case GuideStates::ZoomIn:
            Show(zoomInObject, true);
            Show(guideImage, true);
            break;
        case GuideStates::ZoomOut:
            Show(zoomInObject, false);
            Show(zoomOutObject, true);
            break;
        case GuideStates::MoveUp:
            refrenceVal = Pitch();
            Show(zoomOutObject, false);
            Show(moveUpObject, true);
            break;
        case GuideStates::MoveDown:
            refrenceVal = Pitch();
            Show(moveUpObject, false);
            Show(moveDownObject, true);
            break;
        case GuideStates::MoveLeftRight:
            refrenceVal = Yaw();
            Show(moveDownObject, false);
            Show(moveLeftRightObject, true);
            break;
        case GuideStates::PointOutObject: {
            refrenceVal = float(ObjectsLeft());
            // If the template can't be loaded the pointer stays null, and the step still works
            // without it.
            if (auto pointing = engine::Resources::LoadTemplate("ObjectPointing"))
                hiddenObjectPointer = engine::World::Current().Instantiate(*pointing);
            Show(moveLeftRightObject, false);
            Show(hiddenObjectPointer, true);
            break;
        }
        case GuideStates::GuideComplete:
            isGuideComplete = true;
            if (hiddenObjectPointer) engine::Destroy(hiddenObjectPointer.get());
            Show(guideImage, false);
            engine::PlayerPrefs::SetInt(Constant::tutorial, 1);
            // Level_Handler::StartLevel returns early when it hands over to the guide, so the
            // countdown is released here.
            if (level_Handler && level_Handler->timer) level_Handler->timer->isInitialized = true;
            break;
    }
}

void Guide::GuideValid() {
    if (!cam) return;
    bool done = false;
    // Angles are compared as they are, in [0, 360): a tilt across 0° counts as a big one.
    switch (guideStates) {
        case GuideStates::ZoomIn: done = cam->orthographicSize < 3.0f; break;
        case GuideStates::ZoomOut: done = cam->orthographicSize > 4.5f; break;
        // The tilt is measured from where the step began: a start at 20 degrees needs a pitch
        // above 55.
        case GuideStates::MoveUp: done = Pitch() > refrenceVal + 35.0f; break;
        case GuideStates::MoveDown: done = Pitch() < refrenceVal - 35.0f; break;
        case GuideStates::MoveLeftRight: done = Yaw() > refrenceVal + 35.0f || Yaw() < refrenceVal - 35.0f; break;
        // Finding one object is enough: with 5 left at the start, the step is done at 4.
        case GuideStates::PointOutObject: done = refrenceVal > float(ObjectsLeft()); break;
        case GuideStates::GuideComplete: break;
    }
    if (!done) return;
    // Relies on the enum values being consecutive. GuideComplete leaves done false, so the step
    // can't run past the last value.
    guideStates = GuideStates(int(guideStates) + 1);
    GuideManager();
}

void Guide::Update() {
    if (isGuideInitialized && !isGuideComplete) GuideValid();
}

void Guide::Reflect(engine::Reflection<Guide>& r) {
    r.Field("guideImage", &Guide::guideImage)
        .Field("zoomInObject", &Guide::zoomInObject)
        .Field("zoomOutObject", &Guide::zoomOutObject)
        .Field("moveUpObject", &Guide::moveUpObject)
        .Field("moveDownObject", &Guide::moveDownObject)
        .Field("moveLeftRightObject", &Guide::moveLeftRightObject);
}

}  // namespace game

using game::Guide;
ENGINE_REFLECT(Guide);
