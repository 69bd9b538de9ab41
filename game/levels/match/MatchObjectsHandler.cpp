/*
 * Carries a match level from set-up to its end. Set-up draws random kinds from the candidates,
 * puts two of each into the heap and hands the station its target; from then on the station
 * reports each pair through IsLevelComplete. Steps that move the level on write the static
 * GameHandler::gameState and then call Dispatch, which lets GameHandler act on it, so the state
 * must be written first. HUD panels are reached through helpers that tolerate a missing canvas.
 */
#include "game/levels/match/MatchObjectsHandler.h"

#include <algorithm>
#include <cstdio>

#include "engine/device/Application.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/ReviveManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/SocialAnalytics.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"
#include "game/core/MissingObject.h"
#include "game/core/Progress.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/hidden/Timer.h"
#include "game/levels/match/MatchCamera.h"
#include "game/levels/match/MatchObjects.h"
#include "game/levels/match/Scatter.h"

namespace game {
namespace {

using engine::PlayerPrefs;

void SetActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Takes a pointer to a CanvasManager member, so callers can name a panel without checking for the
// canvas themselves; with no canvas the result is null, which SetActive ignores.
engine::SceneObject* Panel(engine::Ref<engine::SceneObject> CanvasManager::*panel) {
    return CanvasManager::instance ? (CanvasManager::instance.get()->*panel).get() : nullptr;
}

void PlaySound(AudioManager::AudioClips clip) {
    if (AudioManager* am = AudioManager::am) am->PlayAudio(clip);
}

// Pads to two digits: 7 gives 07, while 120 stays 120.
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

bool MatchObjectsHandler::Runs(LevelType kind) const { return kind == LevelType::MatchObjects; }
void MatchObjectsHandler::Attach(GameHandler& handler) { handler.MatchObjectsHandler = this; }
void MatchObjectsHandler::SetUp(GameHandler& handler) { InitMatchObjectsHandler(handler.reviveManager); }
void MatchObjectsHandler::ShowObjective() { InitLevelObjective(); }
void MatchObjectsHandler::FailLevel() { LevelFailed(); }
float MatchObjectsHandler::LevelTime() const { return levelTime; }
// A match level leaves the variant keys alone.
void MatchObjectsHandler::RewindCompletedLevel() { PlayerPrefs::SetInt(Constant::levelSelected, levelSelectedAtStart); }

// Acts on whatever gameState holds at the moment of the call.
void MatchObjectsHandler::Dispatch() {
    if (GameHandler::instance) GameHandler::instance->StateManager();
    else ReportMissing("no GameHandler: nothing moves the level on");
}

// Order matters: references are resolved first, then candidates are gathered, drawn and placed,
// and only then does the level move to its objective.
void MatchObjectsHandler::InitMatchObjectsHandler(ReviveManager* revive) {
    canvasManager = CanvasManager::instance;
    if (!canvasManager) ReportMissing("no CanvasManager: the level has no HUD");
    // The station is looked up on the object that carries the collider, so matchObjectCol is the
    // one reference the scene must supply for both.
    matchObjects = matchObjectCol ? matchObjectCol->gameObject().GetComponent<MatchObjects>() : nullptr;
    if (matchObjects) matchObjects->objectsToMatch = float(objectToCollect);
    else ReportMissing("MatchObjectsHandler.matchObjectCol has no MatchObjects: nothing can be matched");
    // A timer or camera set in the scene wins; the lookup is only a fallback.
    if (!timer && Panel(&CanvasManager::TimerObj)) timer = Panel(&CanvasManager::TimerObj)->GetComponent<Timer>();
    if (!matchCamera) matchCamera = engine::FindObjectOfType<MatchCamera>();
    if (!matchCamera) ReportMissing("the level has no MatchCamera: nothing can be dragged");

    // Each direct child of objectsParent is a candidate kind.
    if (objectsParent)
        for (engine::Transform* child : objectsParent->transform().children()) allObjects.emplace_back(&child->gameObject());
    SetActive(Panel(&CanvasManager::hintParent), false);  // match levels have no hints
    reviveManager = revive;

    levelCompleted = PlayerPrefs::GetInt(Constant::levelCompleted, 0);
    levelSelected = Progress::SelectedLevel(canvasManager ? canvasManager->sceneOffset : 1, engine::SceneCount());
    // Kept apart from levelSelected, which LevelComplete advances; RewindCompletedLevel stores
    // this value again.
    levelSelectedAtStart = levelSelected;

    // At least one candidate always stays out of play.
    const int candidates = int(allObjects.size());
    // With 5 candidates a request for 8 becomes 4; with one candidate or none it becomes 0, and
    // the heap stays empty.
    objectsAllowed = std::clamp(objectsAllowed, 0, std::max(candidates - 1, 0));
    GenerateRandomNumList(0, candidates, objectsAllowed);
    InitObjects();

    GameHandler::gameState = GameState::LevelObjective;
    Dispatch();
}

// Fills randomNumList with distinct numbers by drawing again on a repeat. InitObjects uses them as
// indices into allObjects, so max, the number of candidates, has to stay excluded.
void MatchObjectsHandler::GenerateRandomNumList(int min, int max, int listCount) {
    // Fewer distinct values than asked for could never be drawn.
    if (max - min < listCount - int(randomNumList.size())) return;
    while (int(randomNumList.size()) < listCount) {
        const int drawn = engine::Random::Range(min, max);
        if (std::find(randomNumList.begin(), randomNumList.end(), drawn) == randomNumList.end())
            randomNumList.push_back(drawn);
    }
}

void MatchObjectsHandler::InitObjects() {
    // activeObjects gets one entry per kind, the original without its twin, so IsLevelComplete can
    // strike off a kind with each pair.
    for (int k : randomNumList) activeObjects.push_back(allObjects[size_t(k)]);
    engine::SceneObject* holder = engine::World::Current().CreateObject("Active Object Holder");
    for (engine::SceneObject* object : activeObjects) {
        // Switched on before copying, and moved under the holder, away from the candidates that
        // stay out of play.
        object->SetActive(true);
        object->transform().SetParent(&holder->transform());
        RandomlyPositionObjects(object);
        engine::SceneObject* twin = engine::Instantiate(*object, &holder->transform());
        // The station pairs by name, so the twin must carry exactly the name of its original.
        twin->name = object->name;
        // Drawn separately, so the two of a pair lie apart as chance has it.
        RandomlyPositionObjects(twin);
    }
    // Levels are reported counting from 1: after 4 wins this is level 5.
    AnalyticsManager::LevelStarted(levelCompleted + 1);
    // The social SDK's start report stays out of the developer's own sessions.
    if (!engine::Application::isEditor()) LogLevelStartedEvent(levelCompleted + 1);
}

void MatchObjectsHandler::RandomlyPositionObjects(engine::SceneObject* obj) {
    obj->transform().SetPosition(RandomPointIn(minRandomRange, maxRandomRange));
}

void MatchObjectsHandler::InitLevelObjective() {
    if (canvasManager && canvasManager->objectiveText) canvasManager->objectiveText->text = "Match The Objects";
    if (canvasManager && canvasManager->objectiveIcon) canvasManager->objectiveIcon->gameObject().SetActive(false);
    SetActive(Panel(&CanvasManager::objective), true);
    if (canvasManager && canvasManager->objectMatchTarget_Text)
        canvasManager->objectMatchTarget_Text->text = "00/" + TwoDigits(objectToCollect);
}

void MatchObjectsHandler::StartGamePlay() {
    SetActive(Panel(&CanvasManager::objective), false);
    // From here on the station receives objects through its trigger instead of colliding with
    // them.
    if (matchObjectCol) matchObjectCol->isTrigger = true;
    GameHandler::gameState = GameState::GameStart;
    Dispatch();
}

void MatchObjectsHandler::StartLevel() {
    CameraControl(true);
    SetActive(Panel(&CanvasManager::progressBar), true);
    // The timer is initialized before its display appears and is flagged as ready last.
    if (timer) timer->InitTimer();
    SetActive(Panel(&CanvasManager::TimerObj), true);
    if (timer) timer->isInitialized = true;
}

void MatchObjectsHandler::GamePaused() {
    CameraControl(false);
    SetActive(Panel(&CanvasManager::pausePanel), true);
    SetActive(Panel(&CanvasManager::hUD), false);
}

// Undoes GamePaused and writes the state without Dispatch, so resuming does not itself run the
// state machine again, unlike StartGamePlay.
void MatchObjectsHandler::GameResumed() {
    CameraControl(true);
    SetActive(Panel(&CanvasManager::pausePanel), false);
    SetActive(Panel(&CanvasManager::hUD), true);
    GameHandler::gameState = GameState::GameStart;
}

void MatchObjectsHandler::CameraControl(bool canControl) {
    if (matchCamera) matchCamera->isCamActive = canControl;
}

// Wins on whichever comes first: the station's count reaching the target, or the last kind being
// used up. With 5 kinds and a target of 3, the third pair wins with two kinds left; with a target
// of 8, the fifth pair wins.
bool MatchObjectsHandler::IsLevelComplete(const std::string& objectsMatched, bool completed) {
    const auto kind = std::find_if(activeObjects.begin(), activeObjects.end(), [&](const auto& object) {
        return object && object->name == objectsMatched;
    });
    // An unknown name removes nothing, and of several entries with the same name only the first
    // goes.
    if (kind != activeObjects.end()) activeObjects.erase(kind);
    if (!activeObjects.empty() && !completed) return false;
    StartRoutine(GameCompleteAnim());
    return true;
}

// The state changes as soon as the routine runs, but GameHandler is called 2 seconds later, which
// leaves time for the station's swallow of just under a second.
engine::Routine MatchObjectsHandler::GameCompleteAnim() {
    GameHandler::gameState = GameState::LevelComplete;
    co_await engine::WaitSeconds{2.0f};
    Dispatch();
}

void MatchObjectsHandler::InitRevive() { OpenReviveOffer(reviveManager); }

// Gives the timer its revive amount and returns to play without Dispatch, so the running level is
// not set up anew from here.
void MatchObjectsHandler::Revive() {
    if (timer) timer->Revive(50.0f);
    GameHandler::gameState = GameState::GameStart;
    SetActive(Panel(&CanvasManager::revive), false);
}

void MatchObjectsHandler::LevelComplete() {
    // Gets the number of wins before this one, so it has to stay ahead of the increment.
    levelSelected = Progress::AdvanceAfterWin(levelSelected, levelCompleted, 0, 0,
                                              canvasManager ? canvasManager->sceneOffset : 1, engine::SceneCount());
    // After the increment the count equals the number reported at the start: 4 wins, level 5
    // started, level 5 completed.
    ++levelCompleted;
    AnalyticsManager::LevelCompleted(levelCompleted);
    LogLevelCompleteEvent(levelCompleted);
    LevelEnded(Panel(&CanvasManager::levelComplete));
    PlaySound(AudioManager::AudioClips::Win);
    StartRoutine(LoadAdWithDelay(1.0f));
}

// Reports the same level number as the start did and leaves the progress values unchanged, so the
// level remains the current one.
void MatchObjectsHandler::LevelFailed() {
    AnalyticsManager::LevelFailed(levelCompleted + 1);
    LogLevelFailedEvent(levelCompleted + 1);
    LevelEnded(Panel(&CanvasManager::levelFailed));
    PlaySound(AudioManager::AudioClips::Fail);
    StartRoutine(LoadAdWithDelay(1.0f));
}

// Shared by win and loss: shows the given popup, stops the drag input and hides the timer.
void MatchObjectsHandler::LevelEnded(engine::SceneObject* levelEndStatePopup) {
    SetActive(levelEndStatePopup, true);
    CameraControl(false);
    SetActive(Panel(&CanvasManager::TimerObj), false);
}

// Waits so that the result popup is seen before the ad, and checks the canvas only after the wait,
// when it is needed.
engine::Routine MatchObjectsHandler::LoadAdWithDelay(float delay) {
    co_await engine::WaitSeconds{delay};
    if (canvasManager) canvasManager->ShowInterstitial();
}

void MatchObjectsHandler::LogLevelStartedEvent(int level) { SocialAnalytics::LogAppEvent("LevelStarted", {{"level", level}}); }
void MatchObjectsHandler::LogLevelCompleteEvent(int level) { SocialAnalytics::LogAppEvent("LevelComplete", {{"level", level}}); }
void MatchObjectsHandler::LogLevelFailedEvent(int level) { SocialAnalytics::LogAppEvent("LevelFailed", {{"level", level}}); }

// The base class fields are registered first. The lists and progress values are absent because
// set-up fills them at run time.
void MatchObjectsHandler::Reflect(engine::Reflection<MatchObjectsHandler>& r) {
    r.Base<LevelController>()
        .Field("matchCamera", &MatchObjectsHandler::matchCamera)
        .Field("objectsParent", &MatchObjectsHandler::objectsParent)
        .Field("reviveManager", &MatchObjectsHandler::reviveManager)
        .Field("minRandomRange", &MatchObjectsHandler::minRandomRange)
        .Field("maxRandomRange", &MatchObjectsHandler::maxRandomRange)
        .Field("levelTime", &MatchObjectsHandler::levelTime)
        .Field("timer", &MatchObjectsHandler::timer)
        .Field("matchObjectCol", &MatchObjectsHandler::matchObjectCol)
        .Field("objectsAllowed", &MatchObjectsHandler::objectsAllowed)
        .Field("objectToCollect", &MatchObjectsHandler::objectToCollect)
        .Operation("StartGamePlay", &MatchObjectsHandler::StartGamePlay)
        .Operation("GameResumed", &MatchObjectsHandler::GameResumed)
        .Operation("Revive", &MatchObjectsHandler::Revive)
        .Operation("InitRevive", &MatchObjectsHandler::InitRevive)
        .Operation("CameraControl", &MatchObjectsHandler::CameraControl);
}

}  // namespace game

using game::MatchObjectsHandler;
ENGINE_REFLECT(MatchObjectsHandler);
