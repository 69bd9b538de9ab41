/*
 * Passes the end of the objective animation on to the level's controller as the start of play.
 * With no handler or no controller, the event is ignored.
 */
#include "game/frontend/AnimationObject.h"

#include "game/core/GameHandler.h"
#include "game/core/LevelController.h"

namespace game {

void AnimationObject::ObjectiveAnimComplete() {
    LevelController* level = GameHandler::instance ? GameHandler::instance->controller() : nullptr;
    if (level) level->StartGamePlay();
}

void AnimationObject::Reflect(engine::Reflection<AnimationObject>& r) {
    r.Operation("ObjectiveAnimComplete", &AnimationObject::ObjectiveAnimComplete);
}

}  // namespace game

using game::AnimationObject;
ENGINE_REFLECT(AnimationObject);
