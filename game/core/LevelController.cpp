/*
 * Gives the level controllers a shared way into the revive offer, with defeat as the fallback when
 * there is none.
 */
#include "game/core/LevelController.h"

#include "game/ads/ReviveManager.h"
#include "game/core/GameHandler.h"
#include "game/core/MissingObject.h"

namespace game {

void LevelController::OpenReviveOffer(ReviveManager* offer) {
    if (offer) {
        offer->InitRevive();
        return;
    }
    ReportMissing("GameHandler.reviveManager is empty: no revive offer, the level is lost when its time runs out");
    // The state is written before StateManager runs because that call dispatches on it and so
    // reaches FailLevel. With no handler only the state changes.
    GameHandler::gameState = GameState::LevelFailed;
    if (GameHandler::instance) GameHandler::instance->StateManager();
}

void LevelController::Reflect(engine::Reflection<LevelController>&) {}

}  // namespace game

using game::LevelController;
ENGINE_REFLECT(LevelController);
