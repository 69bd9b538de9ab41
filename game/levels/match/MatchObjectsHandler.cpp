#include "game/levels/match/MatchObjectsHandler.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/ads/ReviveManager.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"

namespace game {

bool MatchObjectsHandler::Runs(LevelType kind) const { return kind == LevelType::MatchObjects; }
void MatchObjectsHandler::Attach(GameHandler& handler) { handler.MatchObjectsHandler = this; }
void MatchObjectsHandler::SetUp(GameHandler& handler) { InitMatchObjectsHandler(handler.reviveManager); }
void MatchObjectsHandler::ShowObjective() { InitLevelObjective(); }
void MatchObjectsHandler::FailLevel() { LevelFailed(); }
float MatchObjectsHandler::LevelTime() const { return levelTime; }
// A match level leaves its variant key alone.
void MatchObjectsHandler::RewindCompletedLevel() { engine::PlayerPrefs::SetInt(Constant::levelSelected, levelSelected); }

void MatchObjectsHandler::InitMatchObjectsHandler(ReviveManager* revive) { reviveManager = revive; }
void MatchObjectsHandler::InitLevelObjective() {}
void MatchObjectsHandler::StartLevel() {}
void MatchObjectsHandler::GamePaused() {}
void MatchObjectsHandler::InitRevive() { OpenReviveOffer(reviveManager); }
void MatchObjectsHandler::LevelComplete() {}
void MatchObjectsHandler::LevelFailed() {}
void MatchObjectsHandler::StartGamePlay() {}
void MatchObjectsHandler::GameResumed() {}
void MatchObjectsHandler::Revive() {}

void MatchObjectsHandler::Reflect(engine::Reflection<MatchObjectsHandler>& r) {
    r.Base<LevelController>()
        .Field("reviveManager", &MatchObjectsHandler::reviveManager)
        .Field("levelTime", &MatchObjectsHandler::levelTime)
        .Operation("StartGamePlay", &MatchObjectsHandler::StartGamePlay)
        .Operation("GameResumed", &MatchObjectsHandler::GameResumed);
}

}  // namespace game

using game::MatchObjectsHandler;
ENGINE_REFLECT(MatchObjectsHandler);
