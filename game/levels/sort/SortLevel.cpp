/*
 * Takes a sort level from set-up to win. SetUp finds the HUD and the sort code, hooks itself to
 * onNothingLeftToSort and then enters play through GameHandler's state machine. Dragging is
 * switched through the camera's isCamActive flag as play starts, pauses, resumes and ends. When
 * nothing is left to sort, GameCompleteAnim marks the level complete, waits and dispatches the new
 * state; LevelComplete moves progress on, shows the win panel and brings up the interstitial after
 * a delay.
 */
#include "game/levels/sort/SortLevel.h"

#include "engine/device/Application.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/SocialAnalytics.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"
#include "game/core/MissingObject.h"
#include "game/core/Progress.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/match/MatchCamera.h"
#include "game/levels/sort/SortObjectsHandler.h"

namespace game {
namespace {

// The panel is passed as a pointer to member, so callers need not test for a HUD: with no
// CanvasManager, or an empty panel reference, the call does nothing.
void Show(engine::Ref<engine::SceneObject> CanvasManager::*panel, bool active) {
    if (CanvasManager* hud = CanvasManager::instance; hud && (hud->*panel)) (hud->*panel)->SetActive(active);
}

void Dispatch() {
    if (GameHandler::instance) GameHandler::instance->StateManager();
    else ReportMissing("no GameHandler: nothing moves the level on");
}

}  // namespace

bool SortLevel::Runs(LevelType kind) const { return kind == LevelType::SortObjects; }
// The state machine keeps no reference of its own to a sort level's controller.
void SortLevel::Attach(GameHandler&) {}

void SortLevel::SetUp(GameHandler&) {
    canvasManager = CanvasManager::instance;
    if (!canvasManager) ReportMissing("no CanvasManager: the level has no HUD");
    if (!sortObjects) sortObjects = engine::FindObjectOfType<SortObjectsHandler>();
    if (sortObjects)
        sortObjects->onNothingLeftToSort = [self = engine::Ref<SortLevel>(this)] {
            if (self && GameHandler::gameState != GameState::LevelComplete) self->StartRoutine(self->GameCompleteAnim());
        };
    else ReportMissing("the level has no SortObjectsHandler: nothing to sort, the level cannot be won");

    // This counts finished levels, so the level being played is one higher: with 4 finished, the
    // start is reported as level 5.
    levelCompleted = engine::PlayerPrefs::GetInt(Constant::levelCompleted, 0);
    levelSelected = Progress::SelectedLevel(canvasManager ? canvasManager->sceneOffset : 1, engine::SceneCount());
    levelSelectedAtStart = levelSelected;
    AnalyticsManager::LevelStarted(levelCompleted + 1);
    // The social SDK's start report stays out of the developer's own sessions.
    if (!engine::Application::isEditor()) SocialAnalytics::LogAppEvent("LevelStarted", {{"level", levelCompleted + 1}});
    // Nothing to read first: play begins at once.
    StartGamePlay();
}

// A sort level shows no objective.
void SortLevel::ShowObjective() {}

void SortLevel::StartGamePlay() {
    // StateManager takes no argument, so the state has to be in place before Dispatch.
    GameHandler::gameState = GameState::GameStart;
    Dispatch();
}

void SortLevel::StartLevel() { DragInput(true); }

void SortLevel::GamePaused() {
    DragInput(false);
    Show(&CanvasManager::pausePanel, true);
    Show(&CanvasManager::hUD, false);
}

// Unlike StartGamePlay, this sets the state without dispatching it; dragging and the panels are
// restored right here.
void SortLevel::GameResumed() {
    DragInput(true);
    Show(&CanvasManager::pausePanel, false);
    Show(&CanvasManager::hUD, true);
    GameHandler::gameState = GameState::GameStart;
}

// No clock runs in a sort level, so time never runs out and it is never lost.
void SortLevel::InitRevive() {}
void SortLevel::Revive() {}
void SortLevel::FailLevel() {}
float SortLevel::LevelTime() const { return 0.0f; }

engine::Routine SortLevel::GameCompleteAnim() {
    // Set before the wait, so that further reports from the sort code during these two seconds are
    // ignored.
    GameHandler::gameState = GameState::LevelComplete;
    co_await engine::WaitSeconds{2.0f};
    Dispatch();
}

void SortLevel::LevelComplete() {
    // AdvanceAfterWin is given the count from before this win. Only then is it raised, which makes
    // the completion reports carry the same number as the start report: 4 finished gives 5 in
    // both.
    levelSelected = Progress::AdvanceAfterWin(levelSelected, levelCompleted, 0, 0,
                                              canvasManager ? canvasManager->sceneOffset : 1, engine::SceneCount());
    ++levelCompleted;
    AnalyticsManager::LevelCompleted(levelCompleted);
    SocialAnalytics::LogAppEvent("LevelComplete", {{"level", levelCompleted}});
    Show(&CanvasManager::levelComplete, true);
    DragInput(false);
    if (AudioManager* am = AudioManager::am) am->PlayAudio(AudioManager::AudioClips::Win);
    StartRoutine(LoadAdWithDelay(1.0f));
}

engine::Routine SortLevel::LoadAdWithDelay(float delay) {
    co_await engine::WaitSeconds{delay};
    if (canvasManager) canvasManager->ShowInterstitial();
}

// A sort level leaves the variant keys alone.
void SortLevel::RewindCompletedLevel() {
    engine::PlayerPrefs::SetInt(Constant::levelSelected, levelSelectedAtStart);
}

void SortLevel::DragInput(bool on) {
    if (sortObjects && sortObjects->camera) sortObjects->camera->isCamActive = on;
}

void SortLevel::Reflect(engine::Reflection<SortLevel>& r) {
    r.Base<LevelController>()
        .Field("sortObjects", &SortLevel::sortObjects)
        .Operation("StartGamePlay", &SortLevel::StartGamePlay)
        .Operation("GameResumed", &SortLevel::GameResumed);
}

}  // namespace game

using game::SortLevel;
ENGINE_REFLECT(SortLevel);
