/*
 * Routes the outcome of a rewarded video to the feature named by rewardType: cash on the main
 * menu, a hint, or a revive in the current level. rewardType must be set before the video is asked
 * for, because the outcome itself says only whether the reward was earned. The outcomes are
 * earned, closed without earning, and not shown. A missing menu, handler or controller is skipped.
 */
#include "game/ads/AdRewardManager.h"

#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "game/core/GameHandler.h"
#include "game/core/LevelController.h"
#include "game/frontend/MainMenuCanvas.h"
#include "game/levels/hidden/Level_Handler.h"

namespace game {

void AdRewardManager::Awake() {
    // A second instance leaves RM alone while the first is live.
    if (!RM) RM = this;
}

void AdRewardManager::RewardMananger(bool Rewardstate) {
    if (Rewardstate)
        Rewared();
    else
        FaildReward();
}

void AdRewardManager::Rewared() {
    GameHandler* handler = GameHandler::instance;
    switch (rewardType) {
    case RewardType::CoinReward:
        if (MainMenuCanvas::instance) MainMenuCanvas::instance->AdReward_Cash();
        break;
    case RewardType::Hint:
        if (handler && handler->level_Handler) handler->level_Handler->ShowHint();
        break;
    case RewardType::Revive:
        // Each controller revives its own kind; the sort kind has nothing to revive.
        if (LevelController* level = handler ? handler->controller() : nullptr) level->Revive();
        break;
    // The remaining kinds pay nothing here.
    default: break;
    }
}

void AdRewardManager::FaildReward() {
    if (rewardType == RewardType::Hint) {
        if (GameHandler* handler = GameHandler::instance; handler && handler->level_Handler)
            handler->level_Handler->DisableHintPopup();
    } else if (rewardType == RewardType::Revive) {
        // Set before StateManager runs, so that it finds LevelFailed.
        GameHandler::gameState = GameState::LevelFailed;
        if (GameHandler::instance) GameHandler::instance->StateManager();
    }
    rewardType = RewardType::None;
}

void AdRewardManager::VideoNotShown() {
    engine::Log("The rewarded video could not be shown");
    GameHandler* handler = GameHandler::instance;
    // The offer opens again only if the game is still in the Revive state.
    if (rewardType == RewardType::Revive && GameHandler::gameState == GameState::Revive) {
        if (LevelController* level = handler ? handler->controller() : nullptr) level->InitRevive();
    } else if (rewardType == RewardType::Hint) {
        if (handler && handler->level_Handler) handler->level_Handler->DisableHintPopup();
        // Only a pause is ended; any other state is left as it is.
        if (GameHandler::gameState == GameState::GamePaused) GameHandler::gameState = GameState::GameStart;
    }
}

void AdRewardManager::Reflect(engine::Reflection<AdRewardManager>& r) {
    r.Field("rewardType", &AdRewardManager::rewardType)
        .Operation("Rewared", &AdRewardManager::Rewared)
        .Operation("FaildReward", &AdRewardManager::FaildReward)
        .Operation("VideoNotShown", &AdRewardManager::VideoNotShown);
}

namespace {
// Runs during static initialisation for its side effect; the comma makes the expression true so
// that it can initialise a bool.
const bool resetShared = (engine::World::AddStaticReset([] { AdRewardManager::RM = nullptr; }), true);
}

}  // namespace game

using game::AdRewardManager;
ENGINE_REFLECT(AdRewardManager);
