/*
 * Handles the in-level buttons and the Escape key. Pausing stores the new game state and lets
 * GameHandler act on it, while resuming and rewinding go to the current level controller. Restart,
 * next and home share one path: create the loading overlay, wait a second, then send it the scene
 * index to load. The level is taken from stored progress at the end of that wait, so a handler
 * that changes progress has to do so before the load is due.
 */
#include "game/frontend/CanvasManager.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsMediationScript.h"
#include "game/core/GameHandler.h"
#include "game/core/LevelController.h"
#include "game/core/Progress.h"
#include "game/frontend/LoadingScreen.h"

namespace game {
namespace {

// Null when there is no handler or it has no controller, so callers test the result on each use.
LevelController* CurrentLevel() { return GameHandler::instance ? GameHandler::instance->controller() : nullptr; }

}  // namespace

void CanvasManager::Awake() { instance = this; }

void CanvasManager::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    // The else matters: GamePause changes the state, and a second plain if would resume on the
    // same key press. In other states, such as LevelComplete, Escape does nothing.
    if (GameHandler::gameState == GameState::GameStart) GamePause();
    else if (GameHandler::gameState == GameState::GamePaused) Resume();
}

void CanvasManager::GamePause() {
    ShowInterstitial();
    // StateManager takes no argument, so the state is stored before the call.
    GameHandler::gameState = GameState::GamePaused;
    if (GameHandler::instance) GameHandler::instance->StateManager();
}

void CanvasManager::Resume() {
    if (GameHandler::gameState != GameState::GamePaused) {
        engine::Log("Game Is Not Paused , You can not Resume");
        return;
    }
    if (LevelController* level = CurrentLevel()) level->GameResumed();
}

void CanvasManager::SettingToggle() {
    if (settings) settings->SetActive(!settings->activeSelf());
}

void CanvasManager::RestartScene() {
    // Only a win needs this, and it comes before the load so that the level read a second later is
    // the one just played.
    if (GameHandler::gameState == GameState::LevelComplete) RewindCompletedLevel();
    DelayedLoad(false);
}

void CanvasManager::RewindCompletedLevel() {
    if (LevelController* level = CurrentLevel()) level->RewindCompletedLevel();
}

// Loads whatever level is stored; nothing is advanced here.
void CanvasManager::NextLevel() { DelayedLoad(false); }

void CanvasManager::Home() { DelayedLoad(true); }

void CanvasManager::ShowInterstitial() {
    if (AdsManager* ads = AdsManager::instance; ads && ads->adsScript)
        ads->adsScript->ShowInterstitial();
    else
        engine::Log("Adsmanager is Null");
}

void CanvasManager::DelayedLoad(bool home) {
    loadingScreen = LoadingScreen::Create();
    StartRoutine(LoadLevelWithDelay(1.0f, home));
}

engine::Routine CanvasManager::LoadLevelWithDelay(float delay, bool home) {
    co_await engine::WaitSeconds{delay};
    // Read after the wait: whatever was stored meanwhile is the level that loads.
    const int level = home ? 0 : Progress::SelectedLevel(sceneOffset, engine::SceneCount());
    // Turns a level into a scene index: with the default offset of 1, Home sends 0 + 1 = 1 and
    // level 4 sends 5. The overlay then waits another second of its own before loading. Without an
    // overlay no load is requested.
    if (loadingScreen) loadingScreen->SendMessage("LoadLevel", level + sceneOffset);
}

void CanvasManager::Reflect(engine::Reflection<CanvasManager>& r) {
    r.Field("levelComplete", &CanvasManager::levelComplete)
        .Field("levelFailed", &CanvasManager::levelFailed)
        .Field("pausePanel", &CanvasManager::pausePanel)
        .Field("TimerObj", &CanvasManager::TimerObj)
        .Field("settings", &CanvasManager::settings)
        .Field("hUD", &CanvasManager::hUD)
        .Field("objective", &CanvasManager::objective)
        .Field("revive", &CanvasManager::revive)
        .Field("hintParent", &CanvasManager::hintParent)
        .Field("progressBar", &CanvasManager::progressBar)
        .Field("hintPopup", &CanvasManager::hintPopup)
        .Field("timerText", &CanvasManager::timerText)
        .Field("objectiveText", &CanvasManager::objectiveText)
        .Field("playerCash", &CanvasManager::playerCash)
        .Field("objectMatchTarget_Text", &CanvasManager::objectMatchTarget_Text)
        .Field("objectiveIcon", &CanvasManager::objectiveIcon)
        .Field("hintPointer", &CanvasManager::hintPointer)
        .Field("loadingScreen", &CanvasManager::loadingScreen)
        .Field("sceneOffset", &CanvasManager::sceneOffset)
        .Operation("GamePause", &CanvasManager::GamePause)
        .Operation("Resume", &CanvasManager::Resume)
        .Operation("SettingToggle", &CanvasManager::SettingToggle)
        .Operation("RestartScene", &CanvasManager::RestartScene)
        .Operation("NextLevel", &CanvasManager::NextLevel)
        .Operation("Home", &CanvasManager::Home)
        .Operation("ShowInterstitial", &CanvasManager::ShowInterstitial);
}

namespace {
// Registers the reset during static initialisation; the comma expression drops the call's result
// and stores true.
const bool resetShared = (engine::World::AddStaticReset([] { CanvasManager::instance = nullptr; }), true);
}

}  // namespace game

using game::CanvasManager;
ENGINE_REFLECT(CanvasManager);
