/*
 * Takes a hidden-object or bomb level from set-up to its result. SetUp reads the saved progress,
 * chooses the variant and draws the objects; StartGamePlay and StartLevel then put the level in
 * play. Where the game handler must act, GameHandler::gameState is written first and Dispatch
 * called after it. objs_Hidden holds the objects still in play: CheckLevelStatus takes an empty
 * list as a win, and a failed bomb level works through what is left before its panel appears.
 * Missing scene parts are mostly reported and skipped, but a variant that can't be set up stops
 * the level.
 */
#include "game/levels/hidden/Level_Handler.h"

#include <algorithm>
#include <cctype>

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/ReviveManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/SocialAnalytics.h"
#include "game/camera/CameraMotionControls.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"
#include "game/core/MissingObject.h"
#include "game/core/Progress.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/CanvasManager.h"
#include "game/frontend/SceneFailure.h"
#include "game/levels/bomb/Bomb.h"
#include "game/levels/hidden/Guide.h"
#include "game/levels/hidden/Hints.h"
#include "game/levels/hidden/Objects_Hidden.h"
#include "game/levels/hidden/Timer.h"

namespace game {
namespace {

using engine::PlayerPrefs;

void SetActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

CanvasManager* Hud() { return CanvasManager::instance; }

/// One of the HUD's panels; null when the scene has no HUD or leaves the panel unset.
engine::SceneObject* Panel(engine::Ref<engine::SceneObject> CanvasManager::*panel) {
    return Hud() ? (Hud()->*panel).get() : nullptr;
}

void PlaySound(AudioManager::AudioClips clip) {
    if (AudioManager* am = AudioManager::am) am->PlayAudio(clip);
}

std::string UpperCase(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

const char* const kNoGameHandler = "no GameHandler: nothing moves the level on";

}  // namespace

bool Level_Handler::Runs(LevelType kind) const {
    return kind == LevelType::GenericLevel || kind == LevelType::BombLevel;
}

// Registers this level with the handler and finds the camera controls on the main camera.
// GetFindableObjectsInList and CameraControl later reach them through the handler.
void Level_Handler::Attach(GameHandler& handler) {
    handler.level_Handler = this;
    engine::Camera* cam = engine::Camera::main();
    handler.cameraControls = cam ? cam->gameObject().GetComponent<CameraMotionControls>() : nullptr;
    if (!handler.cameraControls)
        ReportMissing("the main camera has no CameraMotionControls: the camera does not move and taps find nothing");
}

// The order is fixed: InitLevelhandler loads the progress and may set refused_, and InitLevel
// reads both.
void Level_Handler::SetUp(GameHandler& handler) {
    InitLevelhandler(handler.userGuide, handler.reviveManager);
    InitLevel();
}

void Level_Handler::ShowObjective() { LevelObjective(); }

void Level_Handler::FailLevel() {
    // The bombs go off before a bomb level shows its fail panel.
    if (IsBombLevel()) OnLevelFailed();
    else LevelFailed();
}

float Level_Handler::LevelTime() const { return levelTime; }

// Writes both keys back to their values from set-up. The variant key is built from the level
// selected then, since levelSelected has moved on after a win.
void Level_Handler::RewindCompletedLevel() {
    PlayerPrefs::SetInt(Constant::levelSelected, levelSelectedAtStart);
    PlayerPrefs::SetInt(Progress::LevelVariantKey(levelSelectedAtStart), levelVariantAtStart);
}

// Callers write GameHandler::gameState before this call, as it passes no state of its own.
void Level_Handler::Dispatch() {
    if (gameHandler_) gameHandler_->StateManager();
    else ReportMissing(kNoGameHandler);
}

void Level_Handler::InitLevelhandler(Guide* guide, ReviveManager* revive) {
    if (!Hud()) ReportMissing("no CanvasManager: the level has no HUD");
    // A timer set in the scene takes precedence; the HUD's is looked up only when that field is
    // empty.
    if (!timer && Panel(&CanvasManager::TimerObj)) timer = Panel(&CanvasManager::TimerObj)->GetComponent<Timer>();
    if (!timer && Hud())
        ReportMissing("Level_Handler.timer is empty and the HUD's TimerObj has no Timer: the level has no countdown");
    userGuide = guide;
    reviveManager = revive;
    gameHandler_ = GameHandler::instance;

    Progress::MigrateOldUserVariants();
    levelSelected = Progress::SelectedLevel(Hud() ? Hud()->sceneOffset : 1, engine::SceneCount());
    levelCompleted = PlayerPrefs::GetInt(Constant::levelCompleted, 0);
    levelSelectedAtStart = levelSelected;
    levelVariantAtStart = PlayerPrefs::GetInt(Progress::LevelVariantKey(levelSelected), 0);
    // A saved variant beyond the list falls back to the last one: 4 with three variants becomes 2.
    // An empty list gives 0, which VariantProblem then rejects. levelVariantAtStart keeps the
    // unclamped value for RewindCompletedLevel.
    levelVariant = std::clamp(levelVariantAtStart, 0, std::max(0, int(multipleObjectsParent.size()) - 1));

    GetFindableObjectsInList();
    PlaySound(AudioManager::AudioClips::GamePlay);
}

// Checks in order that there are variants, that the chosen one is set and that it has enough
// children. The empty list must be ruled out first, because even index 0 is invalid there.
std::string Level_Handler::VariantProblem() const {
    if (multipleObjectsParent.empty()) return "multipleObjectsParent lists no level variants";
    engine::SceneObject* parent = multipleObjectsParent[size_t(levelVariant)];
    if (!parent) return "multipleObjectsParent[" + std::to_string(levelVariant) + "] is empty";
    const int candidates = parent->transform().childCount();
    if (candidates < objectsToBeFound)
        return "variant " + std::to_string(levelVariant) + " (\"" + parent->name + "\") has " +
               std::to_string(candidates) + " candidates for " + std::to_string(objectsToBeFound) +
               " objects to find";
    return {};
}

void Level_Handler::GetFindableObjectsInList() {
    if (GameHandler::instance && GameHandler::instance->cameraControls)
        GameHandler::instance->cameraControls->InitCameraControls();
    // An empty findableObjects means the scene lists its objects itself: objs_Hidden and icon_
    // stay as given and tutorial stays 0.
    if (!findableObjects) return;
    // Drawing distinct candidates from too few would never end, and a level with nothing to
    // find could never be won: it is refused.
    if (const std::string problem = VariantProblem(); !problem.empty()) {
        const std::string reason =
            "Level_Handler in " + ActiveSceneName() + ": " + problem + "; the level cannot be played";
        engine::LogError(reason);
        // InitLevel tests this flag, so a refused level neither reports a start nor reaches its
        // objective.
        refused_ = true;
        SceneFailed(engine::ActiveSceneIndex(), reason);
        return;
    }

    // From here on the field holds the chosen variant's parent, replacing whatever the scene had
    // put there.
    findableObjects = multipleObjectsParent[size_t(levelVariant)];
    // The environment list may be shorter than the variant list; a variant without an entry goes
    // without its own environment.
    if (size_t(levelVariant) < multipleEnvParent.size()) SetActive(multipleEnvParent[size_t(levelVariant)], true);
    findableObjects->SetActive(true);
    // Keeps StartLevel from opening the guide, which needs tutorial to be 0.
    tutorial = 1;

    engine::Transform& candidates = findableObjects->transform();
    // The child count is the exclusive upper bound: 5 objects from 8 children means five different
    // indices from 0 to 7.
    for (int i : GenerateRandomList(objectsToBeFound, 0, candidates.childCount())) {
        engine::SceneObject& child = candidates.GetChild(i)->gameObject();
        child.SetActive(true);
        // Added only where it is missing, so that a child already carrying the component isn't
        // collected twice below.
        if (!child.GetComponent<Objects_Hidden>()) child.AddComponent<Objects_Hidden>();
    }
    for (Objects_Hidden* hidden : findableObjects->GetComponentsInChildren<Objects_Hidden>()) {
        objs_Hidden.push_back(hidden);
        hidden->level_Handler = this;
    }

    // Every object to find needs an icon, whatever length the scene gave the list.
    icon_.resize(std::max(icon_.size(), size_t(std::max(objectsToBeFound, 0))));
    // Every slot gets the variant's one icon, or null when multipleObjectsIcons has no entry for
    // this variant.
    const size_t variantIcon = size_t(levelVariant);
    std::fill(icon_.begin(), icon_.end(),
              variantIcon < multipleObjectsIcons.size() ? multipleObjectsIcons[variantIcon] : nullptr);
    // Keeps the starting set apart from objs_Hidden. LoadLevel tests this copy to see whether
    // set-up put anything in play.
    objs_Hidden_Copy = objs_Hidden;
}

// Draws listCount distinct values, with max exclusive, by redrawing whatever is already in the
// list. After a value is added, randomNum still holds it, so the next pass finds it and draws
// again. For two values, the draws 3, 3, 5 give the list 3, 5.
std::vector<int> Level_Handler::GenerateRandomList(int listCount, int min, int max) {
    auto draw = [&] { randomNum = engine::Random::Range(min, max); };
    draw();
    std::vector<int> list;
    // Fewer distinct values than asked for could never be drawn.
    if (listCount <= 0 || max - min < listCount) return list;
    while (int(list.size()) < listCount) {
        if (std::find(list.begin(), list.end(), randomNum) != list.end()) {
            draw();
            continue;
        }
        list.push_back(randomNum);
    }
    return list;
}

void Level_Handler::InitLevel() {
    if (refused_) return;  // the menu is on its way: the level never starts
    // Levels are reported counting from 1: with none completed, this is level 1.
    const int level = levelCompleted + 1;
    AnalyticsManager::LevelStarted(level);
    GameHandler::gameState = GameState::LevelObjective;
    Dispatch();
    LogLevelStartedEvent(level);
}

// Without a game handler the level counts as an ordinary hidden-object level.
bool Level_Handler::IsBombLevel() const {
    return gameHandler_ && gameHandler_->levelType == LevelType::BombLevel;
}

// Builds the objective from the first icon, whose sprite name doubles as the object's name: five
// objects with the icon "lamp" read "FIND 5 LAMP". Without an icon the name is left blank.
void Level_Handler::LevelObjective() {
    const std::shared_ptr<engine::Sprite> icon = icon_.empty() ? nullptr : icon_[0];
    const std::string name = icon ? UpperCase(icon->name) : "";
    // The count is the level's own: a fixed 5 would tell a lie in every level that asks for
    // another number.
    const std::string count = std::to_string(objectsToBeFound) + " ";
    if (Hud() && Hud()->objectiveText) Hud()->objectiveText->text = (IsBombLevel() ? "DIFFUSE " : "FIND ") + count + name;
    if (Hud() && Hud()->objectiveIcon) Hud()->objectiveIcon->sprite = icon;
    SetActive(Panel(&CanvasManager::objective), true);
}

// Leaves the objective panel and has the game handler run the GameStart state.
void Level_Handler::StartGamePlay() {
    SetActive(Panel(&CanvasManager::objective), false);
    GameHandler::gameState = GameState::GameStart;
    Dispatch();
}

// Prepares the timer and then decides who starts it. InitTimer sets it up, but the countdown is
// released by isInitialized, which either the last line sets or the guide sets when it finishes.
void Level_Handler::StartLevel() {
    CameraControl(true);
    LoadLevel();
    if (timer) timer->InitTimer();
    SetActive(Panel(&CanvasManager::TimerObj), true);
    // The guide is for players who have yet to complete a level, in a level whose objects come
    // from the scene rather than from a random draw.
    if (tutorial == 0 && PlayerPrefs::GetInt(Constant::levelCompleted, 0) == 0) {
        if (userGuide) {
            userGuide->gameObject().SetActive(true);
            userGuide->InitGuide(this);
            return;
        }
        // Only the guide would start the clock: without it the level runs untutored.
        ReportMissing("GameHandler.userGuide is empty: the level runs without its tutorial");
    }
    if (timer) timer->isInitialized = true;
}

void Level_Handler::LoadLevel() {
    // A level whose set-up put nothing in play has no icons either.
    if (objs_Hidden_Copy.empty()) return;
    engine::SceneObject* prefab = GameHandler::instance ? GameHandler::instance->iconsPrefab.get() : nullptr;
    if (!prefab) {
        // The icon row is part of the HUD: a level without one has said so already.
        if (GameHandler::instance && Hud()) ReportMissing("GameHandler.iconsPrefab is empty: the level shows no icons");
        return;
    }
    if (!prefab->GetComponent<engine::Image>()) {
        engine::LogError("GameHandler.iconsPrefab \"" + prefab->name + "\" has no Image; the level shows no icons");
        return;
    }
    // A level whose scene lists its objects (no set-up fills icon_) may list too few icons.
    if (icon_.size() < size_t(std::max(objectsToBeFound, 0)))
        engine::LogError("Level_Handler in " + ActiveSceneName() + ": icon_ has " + std::to_string(icon_.size()) +
                         " icons for " + std::to_string(objectsToBeFound) + " objects to find");
    // The shorter of the two counts wins: 5 objects with 3 icons make a row of 3.
    for (int i = 0; i < std::min(objectsToBeFound, int(icon_.size())); ++i) {
        // The copy goes under the prefab's own parent, so the row forms where the prefab sits in
        // the HUD.
        engine::SceneObject* copy = engine::Instantiate(*prefab, prefab->transform().parent());
        auto* image = copy->GetComponent<engine::Image>();
        image->sprite = icon_[size_t(i)];
        image->color = trans_Color;
        copy->SetActive(true);
        // Kept in the same order as icon_, so an index means the same icon in both lists.
        hiddeenObjectsIconCopy.push_back(image);
    }
}

void Level_Handler::GamePaused() {
    CameraControl(false);
    SetActive(Panel(&CanvasManager::pausePanel), true);
    SetActive(Panel(&CanvasManager::hUD), false);
}

// Sets the state back to GameStart without Dispatch, unlike StartGamePlay, so this method doesn't
// ask the handler to run that state again.
void Level_Handler::GameResumed() {
    CameraControl(true);
    SetActive(Panel(&CanvasManager::pausePanel), false);
    SetActive(Panel(&CanvasManager::hUD), true);
    GameHandler::gameState = GameState::GameStart;
}

// Does nothing when there is no handler or Attach found no camera controls.
void Level_Handler::CameraControl(bool canControl) {
    if (GameHandler::instance && GameHandler::instance->cameraControls)
        GameHandler::instance->cameraControls->canControl = canControl;
}

void Level_Handler::CheckLevelStatus() {
    // A second call once the level is won must not pay it out twice.
    if (objs_Hidden.empty() && GameHandler::gameState != GameState::LevelComplete) StartRoutine(GameCompleteAnim());
}

// LevelComplete is written before the wait, so a CheckLevelStatus call during these two seconds
// doesn't start a second ending. The handler acts on the state only after them.
engine::Routine Level_Handler::GameCompleteAnim() {
    SetActive(Panel(&CanvasManager::hintParent), false);
    GameHandler::gameState = GameState::LevelComplete;
    co_await engine::WaitSeconds{2.0f};
    Dispatch();
}

void Level_Handler::LevelComplete() {
    // The progress is saved from the values of the level just won, so this call must come before
    // the increments.
    Progress::AdvanceAfterWin(levelSelected, levelCompleted, levelVariant, int(multipleObjectsParent.size()),
                              Hud() ? Hud()->sceneOffset : 1, engine::SceneCount());
    ++levelVariant;
    ++levelSelected;
    ++levelCompleted;

    // After the increment this equals the number InitLevel reported: with 4 levels completed, the
    // fifth is both started and completed as 5.
    const int level = levelCompleted;
    AnalyticsManager::LevelCompleted(level);
    LogLevelCompleteEvent(level);

    LevelEnded(Panel(&CanvasManager::levelComplete));
    PlaySound(AudioManager::AudioClips::Win);
    StartRoutine(LoadAdWithDelay(1.0f));
}

void Level_Handler::ReportLevelFailed() {
    // The failed level isn't counted as completed, so the number is the same as the one reported
    // at its start.
    const int level = levelCompleted + 1;
    AnalyticsManager::LevelFailed(level);
    LogLevelFailedEvent(level);
}

// The final step of a loss: shows the fail panel, plays the sound and asks for an interstitial one
// second later. Bomb levels arrive here through LevelFailedAfter.
void Level_Handler::LevelFailed() {
    ReportLevelFailed();
    LevelEnded(Panel(&CanvasManager::levelFailed));
    PlaySound(AudioManager::AudioClips::Fail);
    StartRoutine(LoadAdWithDelay(1.0f));
}

// Starts the explosions and leaves the fail panel to LevelFailed, which runs once the effects are
// over. The camera is locked first so that the player can't move it meanwhile.
void Level_Handler::OnLevelFailed() {
    ReportLevelFailed();
    CameraControl(false);
    if (IsBombLevel()) HandleSpecialLevel();
    ShowEffects();
}

// Switches on the listed colliders before the first bomb goes off; empty entries are skipped.
void Level_Handler::HandleSpecialLevel() {
    for (engine::Collider* collider : rb_Cols)
        if (collider) collider->SetEnabled(true);
}

// Sets off the bomb on the first object in objs_Hidden. When IsLevelFailed leads back here, the
// next bomb gets its turn only if the last one has left the list; otherwise the same object is
// picked again.
void Level_Handler::ShowEffects() {
    Bomb* next = objs_Hidden.empty() || !objs_Hidden[0] ? nullptr : objs_Hidden[0]->gameObject().GetComponent<Bomb>();
    if (next) {
        StartRoutine(next->ExplodeCoRoutine(1.0f, this));
        return;
    }
    // Objects without a bomb can't go off: the level fails as it does one second after its last
    // bomb, instead of hanging without a panel.
    StartRoutine(LevelFailedAfter(1.0f));
}

void Level_Handler::IsLevelFailed() { StartRoutine(IsLevelFailCoRoutine()); }

// Waits a second, then goes on with the next object or, when none is left, ends the level. In that
// last case the fail panel comes two seconds after the call: one here and one in LevelFailedAfter.
engine::Routine Level_Handler::IsLevelFailCoRoutine() {
    co_await engine::WaitSeconds{1.0f};
    if (!objs_Hidden.empty()) {
        ShowEffects();
        co_return;
    }
    co_await LevelFailedAfter(1.0f);
}

engine::Routine Level_Handler::LevelFailedAfter(float delay) {
    co_await engine::WaitSeconds{delay};
    LevelFailed();
}

// Gives the timer 25 and closes the revive panel; ShowHint uses the same timer call with 15.
void Level_Handler::Revive() {
    if (timer) timer->Revive(25.0f);
    SetActive(Panel(&CanvasManager::revive), false);
}

// Grants a hint: tops up the timer, blocks the hint pop-up while the hint shows and ends the pause
// that Hints::InitHintManager began. The hint goes to the first object still in objs_Hidden, and
// the camera zooms out for it.
void Level_Handler::ShowHint() {
    if (timer) timer->Revive(15.0f);
    if (!GameHandler::instance) ReportMissing(kNoGameHandler);
    else if (GameHandler::instance->hintsManager) GameHandler::instance->hintsManager->canShowHint_ = false;
    else ReportMissing("GameHandler.hintsManager is empty: a hint showing does not hold back the next one");
    GameHandler::gameState = GameState::GameStart;
    if (!objs_Hidden.empty()) objs_Hidden[0]->ShowHint();
    if (gameHandler_ && gameHandler_->cameraControls) gameHandler_->cameraControls->ShowHint_ZoomOut();
}

void Level_Handler::DisableHintPopup() { SetActive(Panel(&CanvasManager::hintPopup), false); }

void Level_Handler::InitRevive() { OpenReviveOffer(reviveManager); }

// The closing steps shared by a win and a loss: the given panel opens, the camera stops and the
// timer display goes. A null panel is simply skipped.
void Level_Handler::LevelEnded(engine::SceneObject* levelEndStatePopup) {
    SetActive(levelEndStatePopup, true);
    CameraControl(false);
    SetActive(Panel(&CanvasManager::TimerObj), false);
}

engine::Routine Level_Handler::LoadAdWithDelay(float delay) {
    co_await engine::WaitSeconds{delay};
    // The HUD is looked up after the wait, so one that has gone in the meantime means no ad.
    if (Hud()) Hud()->ShowInterstitial();
}

// Like the two methods below, sends nothing from the editor, which keeps test runs out of the
// social analytics.
void Level_Handler::LogLevelStartedEvent(int level) {
    if (!engine::Application::isEditor()) SocialAnalytics::LogAppEvent("LevelStarted", {{"level", level}});
}

void Level_Handler::LogLevelCompleteEvent(int level) {
    if (!engine::Application::isEditor()) SocialAnalytics::LogAppEvent("LevelComplete", {{"level", level}});
}

void Level_Handler::LogLevelFailedEvent(int level) {
    if (!engine::Application::isEditor()) SocialAnalytics::LogAppEvent("LevelFailed", {{"level", level}});
}

// objs_Hidden and icon_ are registered although set-up can fill them, because a level with an
// empty findableObjects takes both from its scene. The progress counters are left out, as
// InitLevelhandler loads them.
void Level_Handler::Reflect(engine::Reflection<Level_Handler>& r) {
    r.Base<LevelController>()
        .Field("multipleObjectsParent", &Level_Handler::multipleObjectsParent)
        .Field("multipleEnvParent", &Level_Handler::multipleEnvParent)
        .Field("multipleObjectsIcons", &Level_Handler::multipleObjectsIcons)
        .Field("findableObjects", &Level_Handler::findableObjects)
        .Field("objs_Hidden", &Level_Handler::objs_Hidden)
        .Field("objs_Hidden_Copy", &Level_Handler::objs_Hidden_Copy)
        .Field("icon_", &Level_Handler::icon_)
        .Field("objectsToBeFound", &Level_Handler::objectsToBeFound)
        .Field("timer", &Level_Handler::timer)
        .Field("rb_Cols", &Level_Handler::rb_Cols)
        .Field("trans_Color", &Level_Handler::trans_Color)
        .Field("levelTime", &Level_Handler::levelTime)
        .Operation("StartGamePlay", &Level_Handler::StartGamePlay)
        .Operation("GameResumed", &Level_Handler::GameResumed)
        .Operation("Revive", &Level_Handler::Revive)
        .Operation("ShowHint", &Level_Handler::ShowHint)
        .Operation("DisableHintPopup", &Level_Handler::DisableHintPopup)
        .Operation("InitRevive", &Level_Handler::InitRevive);
}

}  // namespace game

using game::Level_Handler;
ENGINE_REFLECT(Level_Handler);
