#include "game/levels/match/MatchObjectsHandler.h"

#include "game/ads/ReviveManager.h"

namespace game {

void MatchObjectsHandler::InitMatchObjectsHandler(ReviveManager* revive) { reviveManager = revive; }
void MatchObjectsHandler::InitLevelObjective() {}
void MatchObjectsHandler::StartLevel() {}
void MatchObjectsHandler::GamePaused() {}
void MatchObjectsHandler::InitRevive() {
    if (reviveManager) reviveManager->InitRevive();
}
void MatchObjectsHandler::LevelComplete() {}
void MatchObjectsHandler::LevelFailed() {}
void MatchObjectsHandler::StartGamePlay() {}
void MatchObjectsHandler::GameResumed() {}
void MatchObjectsHandler::Revive() {}

void MatchObjectsHandler::Reflect(engine::Reflection<MatchObjectsHandler>& r) {
    r.Field("reviveManager", &MatchObjectsHandler::reviveManager)
        .Field("levelTime", &MatchObjectsHandler::levelTime)
        .Operation("StartGamePlay", &MatchObjectsHandler::StartGamePlay)
        .Operation("GameResumed", &MatchObjectsHandler::GameResumed);
}

}  // namespace game

using game::MatchObjectsHandler;
ENGINE_REFLECT(MatchObjectsHandler);
