/*
 * Drives a level from loading to its end by dispatching on a static state. Awake resets that state
 * and publishes the instance; Start places the light and makes the first StateManager call, which
 * finds the controller and sets it up. After that, code that wants a transition writes gameState
 * first and then calls StateManager, which makes one call on the controller. The state and the
 * instance are shared by the whole process and are put back by a World static reset.
 */
#include "game/core/GameHandler.h"

#include <cmath>
#include <glm/glm.hpp>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "game/core/LevelController.h"
#include "game/core/MissingObject.h"
// The reflected references need their complete types.
#include "game/ads/ReviveManager.h"
#include "game/camera/CameraMotionControls.h"
#include "game/levels/hidden/Guide.h"
#include "game/levels/hidden/Hints.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/TouchHandler.h"
#include "game/levels/match/MatchObjectsHandler.h"

namespace game {

void GameHandler::Awake() {
    // Misses are remembered by text alone, so without this a second level lacking the same object
    // would stay silent.
    ForgetReportedMisses();  // a new level
    SetDefaultSenstivity();
    instance = this;
    gameState = GameState::LevelLoading;
}

void GameHandler::Start() {
    AdjustLight();
    StateManager();
}

// Scales the sensitivity by the length of the reference-to-screen ratio. At 1080 x 1920 the ratio
// is (1, 1) with length about 1.414, so 0.0025 becomes about 0.0035. It multiplies the current
// value, so each further call scales again.
void GameHandler::SetDefaultSenstivity() {
    const glm::vec2 ratio(1080.0f / float(engine::Screen::width), 1920.0f / float(engine::Screen::height));
    mobileSenstivity *= glm::length(ratio);
}

// Takes the first directional light found and hangs it under the main camera, so that it follows
// the camera. Without a camera the light is still remembered but keeps its parent; without such a
// light the field stays as it was.
void GameHandler::AdjustLight() {
    for (engine::Light* light : engine::FindObjectsOfType<engine::Light>()) {
        if (light->type != engine::LightType::Directional) continue;
        directionalLight = light;
        if (engine::Camera* cam = engine::Camera::main()) light->transform().SetParent(&cam->transform());
        return;
    }
}

void GameHandler::StateManager() {
    if (gameState == GameState::LevelLoading) {
        // A kind outside the enum range leaves the state at LevelLoading, so a later call tries
        // again.
        if (levelType < LevelType::GenericLevel || levelType > LevelType::SortObjects) return;  // dispatches nothing
        FindController();
        // The state must change before the nested call, or that call would enter this branch again
        // without end. The second pass goes on to SetUp.
        gameState = GameState::InitLevel;
        StateManager();
        return;
    }
    LevelController* level = controller_;
    // With no controller the state may still change, but nothing is called.
    if (!level) return;  // reported when the level loaded
    switch (gameState) {
        case GameState::LevelLoading:
            return;
        case GameState::InitLevel:
            level->SetUp(*this);
            return;
        case GameState::LevelObjective:
            level->ShowObjective();
            return;
        case GameState::GameStart:
            level->StartLevel();
            return;
        case GameState::GamePaused:
            level->GamePaused();
            return;
        case GameState::Revive:
            level->InitRevive();
            return;
        case GameState::LevelComplete:
            level->LevelComplete();
            return;
        case GameState::LevelFailed:
            level->FailLevel();
            return;
    }
}

// The first controller that accepts the level kind wins. Attach runs here, before StateManager
// calls SetUp, so the handler's reference to the controller is filled by then.
void GameHandler::FindController() {
    for (LevelController* candidate : engine::FindObjectsOfType<LevelController>()) {
        if (!candidate->Runs(levelType)) continue;
        controller_ = candidate;
        candidate->Attach(*this);
        return;
    }
    // A sort level runs by itself: the state machine owes it nothing beyond loading.
    if (levelType != LevelType::SortObjects)
        ReportMissing("GameHandler finds no level controller for its level kind " + std::to_string(int(levelType)) +
                      "; the level cannot start");
}

LevelController* GameHandler::controller() const { return controller_; }

// The controller reference is not registered, since FindController sets it at run time.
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
// Clears what outlives a scene: the state goes back to loading and the instance to null.
const bool resetShared = (engine::World::AddStaticReset([] {
                              GameHandler::gameState = GameState::LevelLoading;
                              GameHandler::instance = nullptr;
                          }),
                          true);
}

}  // namespace game

using game::GameHandler;
ENGINE_REFLECT(GameHandler);
