#include "game/frontend/AnimationObject.h"

#include "game/core/GameHandler.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/match/MatchObjectsHandler.h"

namespace game {

void AnimationObject::ObjectiveAnimComplete() {
    GameHandler* handler = GameHandler::instance;
    if (!handler) return;
    switch (handler->levelType) {
        case LevelType::MatchObjects:
            if (handler->MatchObjectsHandler) handler->MatchObjectsHandler->StartGamePlay();
            break;
        case LevelType::GenericLevel:
        case LevelType::BombLevel:
            if (handler->level_Handler) handler->level_Handler->StartGamePlay();
            break;
        case LevelType::SortObjects:
            break;
    }
}

void AnimationObject::Reflect(engine::Reflection<AnimationObject>& r) {
    r.Operation("ObjectiveAnimComplete", &AnimationObject::ObjectiveAnimComplete);
}

}  // namespace game

using game::AnimationObject;
ENGINE_REFLECT(AnimationObject);
