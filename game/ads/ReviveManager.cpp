#include "game/ads/ReviveManager.h"

#include <string>

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"

namespace game {

void ReviveManager::InitRevive() {
    gameObject().SetActive(true);
    if (CanvasManager* canvas = CanvasManager::instance; canvas && canvas->playerCash)
        canvas->playerCash->text = std::to_string(engine::PlayerPrefs::GetInt(Constant::playerCash, 0));
}

void ReviveManager::CloseRevive() {
    GameHandler::gameState = GameState::LevelFailed;
    if (GameHandler::instance) GameHandler::instance->StateManager();
    gameObject().SetActive(false);
}

void ReviveManager::Reflect(engine::Reflection<ReviveManager>& r) {
    r.Operation("InitRevive", &ReviveManager::InitRevive).Operation("CloseRevive", &ReviveManager::CloseRevive);
}

}  // namespace game

using game::ReviveManager;
ENGINE_REFLECT(ReviveManager);
