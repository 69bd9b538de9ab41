#include "game/core/GameHandler.h"

#include <cmath>
#include <glm/glm.hpp>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "game/ads/ReviveManager.h"
#include "game/camera/CameraMotionControls.h"
#include "game/levels/hidden/Guide.h"
#include "game/levels/hidden/Hints.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/TouchHandler.h"
#include "game/levels/match/MatchObjectsHandler.h"

namespace game {

void GameHandler::Awake() {
    SetDefaultSenstivity();
    instance = this;
    gameState = GameState::LevelLoading;
}

void GameHandler::Start() {
    AdjustLight();
    StateManager();
}

void GameHandler::SetDefaultSenstivity() {
    const glm::vec2 ratio(1080.0f / float(engine::Screen::width), 1920.0f / float(engine::Screen::height));
    mobileSenstivity *= glm::length(ratio);
}

void GameHandler::AdjustLight() {
    for (engine::Light* light : engine::FindObjectsOfType<engine::Light>()) {
        if (light->type != engine::LightType::Directional) continue;
        directionalLight = light;
        if (engine::Camera* cam = engine::Camera::main()) light->transform().SetParent(&cam->transform());
        return;
    }
}

void GameHandler::StateManager() {
    const bool hidden = levelType == LevelType::GenericLevel || levelType == LevelType::BombLevel;
    const bool match = levelType == LevelType::MatchObjects;
    switch (gameState) {
        case GameState::LevelLoading:
            if (hidden) {
                level_Handler = engine::FindObjectOfType<Level_Handler>();
                if (engine::Camera* cam = engine::Camera::main())
                    cameraControls = cam->gameObject().GetComponent<CameraMotionControls>();
            } else if (match) {
                MatchObjectsHandler = engine::FindObjectOfType<game::MatchObjectsHandler>();
            } else if (levelType != LevelType::SortObjects) {
                return;  // an unknown kind dispatches nothing
            }
            gameState = GameState::InitLevel;
            StateManager();
            return;
        case GameState::InitLevel:
            if (hidden) {
                level_Handler->InitLevelhandler(userGuide, reviveManager);
                level_Handler->InitLevel();
            } else if (match) {
                MatchObjectsHandler->InitMatchObjectsHandler(reviveManager);
            }
            return;
        case GameState::LevelObjective:
            if (hidden) level_Handler->LevelObjective();
            else if (match) MatchObjectsHandler->InitLevelObjective();
            return;
        case GameState::GameStart:
            if (hidden) level_Handler->StartLevel();
            else if (match) MatchObjectsHandler->StartLevel();
            return;
        case GameState::GamePaused:
            if (hidden) level_Handler->GamePaused();
            else if (match) MatchObjectsHandler->GamePaused();
            return;
        case GameState::Revive:
            if (hidden) level_Handler->reviveManager->InitRevive();
            else if (match) MatchObjectsHandler->InitRevive();
            return;
        case GameState::LevelComplete:
            if (hidden) level_Handler->LevelComplete();
            else if (match) MatchObjectsHandler->LevelComplete();
            return;
        case GameState::LevelFailed:
            if (levelType == LevelType::BombLevel) level_Handler->OnLevelFailed();
            else if (hidden) level_Handler->LevelFailed();
            else if (match) MatchObjectsHandler->LevelFailed();
            return;
    }
}

void GameHandler::Reflect(engine::Reflection<GameHandler>& r) {
    r.Field("levelType", &GameHandler::levelType)
        .Field("level_Handler", &GameHandler::level_Handler)
        .Field("touchHandler", &GameHandler::touchHandler)
        .Field("MatchObjectsHandler", &GameHandler::MatchObjectsHandler)
        .Field("userGuide", &GameHandler::userGuide)
        .Field("iconsPrefab", &GameHandler::iconsPrefab)
        .Field("cameraControls", &GameHandler::cameraControls)
        .Field("reviveManager", &GameHandler::reviveManager)
        .Field("hintsManager", &GameHandler::hintsManager)
        .Field("directionalLight", &GameHandler::directionalLight)
        .Field("mobileSenstivity", &GameHandler::mobileSenstivity)
        .Operation("StateManager", &GameHandler::StateManager)
        .Operation("SetDefaultSenstivity", &GameHandler::SetDefaultSenstivity)
        .Operation("AdjustLight", &GameHandler::AdjustLight);
}

namespace {
const bool resetShared = (engine::World::AddStaticReset([] {
                              GameHandler::gameState = GameState::LevelLoading;
                              GameHandler::instance = nullptr;
                          }),
                          true);
}

}  // namespace game

using game::GameHandler;
ENGINE_REFLECT(GameHandler);
