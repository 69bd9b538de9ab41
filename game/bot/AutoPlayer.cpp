/*
 * Plays the game unattended through scripted input: Run alternates one Step with one world frame
 * until a step ends the run. Step looks at the active scene and the game state, then hands over to
 * the menu, revive or hidden-level helper or to PlayLevel. Moves are paced by nextActionTime_ and
 * by Script().Idle(), so one gesture ends and the game can react before the next begins. The
 * figures of a level are reset when its scene appears, gathered each frame in play, and reported
 * when the stored count of completed levels rises.
 */
#include "game/bot/AutoPlayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/device/Settings.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Screen.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/bot/DragPlayer.h"
#include "game/camera/CameraMotionControls.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"
#include "game/core/Progress.h"
#include "game/frontend/CanvasManager.h"
#include "game/frontend/SceneList.h"
#include "game/levelcheck/Visibility.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"
#include "game/levels/hidden/Timer.h"
#include "game/levels/hidden/TouchHandler.h"
#include "game/levels/match/MatchObjectsHandler.h"

namespace game {
namespace {

constexpr double kTapSpacing = 0.4;     // three taps a second at most: never the fourth
constexpr double kDragSpacing = 1.2;    // a drag, and the station's or container's glide after it
constexpr double kLevelLimit = 600.0;   // game seconds before a level counts as stuck
constexpr double kMenuPatience = 30.0;  // splash and menu together
constexpr int kReportYawSteps = 12;     // turns around the room per pitch when measuring objects

const char* StateName(GameState s) {
    static const char* names[] = {"LevelLoading", "InitLevel",     "LevelObjective", "GameStart",
                                  "GamePaused",   "Revive",        "LevelComplete",  "LevelFailed"};
    // The value is used as the index, so the table must keep the enum's order; anything outside 0
    // to 7 gives "?".
    const int i = int(s);
    return i >= 0 && i < 8 ? names[i] : "?";
}

const char* KindName(LevelType t) {
    static const char* names[] = {"GenericLevel", "BombLevel", "MatchObjects", "SortObjects"};
    const int i = int(t);
    return i >= 0 && i < 4 ? names[i] : "?";
}

engine::ScriptedInput& Script() { return engine::World::Current().Get<engine::InputSystem>()->scripted(); }

glm::vec2 CentreOf(const engine::RectTransform& rt) {
    const auto corners = rt.GetWorldCorners();
    // Corners 0 and 2 are taken as diagonal opposites: (100, 200) and (300, 260) give (200, 230).
    // The result serves as a tap position, so the UI's world units must be screen pixels.
    return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

}  // namespace

// The stored win count and the failed-load count are taken as baselines, so only what happens
// during this run is judged.
AutoPlayer::AutoPlayer(engine::World& world, int levels, int failLevel)
    : world_(world),
      levelsWanted_(levels),
      completedAtStart_(engine::PlayerPrefs::GetInt(Constant::levelCompleted, 0)),
      failedLoadsAtStart_(world.Scenes().failedLoads()),
      reviver_(failLevel, [this](const std::string& line) { Report(line); }),
      hidden_(engine::Settings::GetBool("botLosesBombLevels", false),
              [this](engine::SceneObject* root, const std::string& name) { return TapButton(root, name); },
              [this](const std::string& line) { Report(line); }) {
    // Zero or less asks for every level: with 12 scenes, less splash and menu, that is 10. With
    // two scenes or fewer it stays 0, and Run gives up at once.
    if (levelsWanted_ <= 0) levelsWanted_ = std::max(0, world.Scenes().sceneCount() - 2);
}

// Flushing after each line keeps the output complete up to the last report if the process stops
// abruptly.
void AutoPlayer::Report(const std::string& line) const { std::printf("bot: %s\n", line.c_str()), std::fflush(stdout); }

int AutoPlayer::Run() {
    if (levelsWanted_ == 0) {
        Report("no level scenes to play");
        return 1;
    }
    for (;;) {
        const Outcome outcome = Step();
        // Done is looked at before quitRequested, so a run that has just finished returns 0 even
        // if a quit was asked for.
        if (outcome == Outcome::Done) return 0;
        if (outcome == Outcome::Failed || world_.quitRequested) return 1;
        world_.Frame();
    }
}

// Taps the first interactable button whose name contains the text. True means that a tap was
// scripted, not that the button has reacted.
bool AutoPlayer::TapButton(engine::SceneObject* root, const std::string& nameContains) {
    if (!root || !root->activeInHierarchy()) return false;
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
        if (button->name().find(nameContains) == std::string::npos || !button->interactable) continue;
        auto* rt = button->gameObject().GetComponent<engine::RectTransform>();
        if (!rt) continue;
        Script().Tap(CentreOf(*rt));
        return true;
    }
    return false;
}

// Finds a hidden object that a tap would really pick from the current view. screenPoint is written
// only on success, so callers must not use it after a null result.
Objects_Hidden* ReachableObject(glm::vec2& screenPoint) {
    auto* handler = GameHandler::instance ? GameHandler::instance->level_Handler.get() : nullptr;
    engine::Camera* cam = engine::Camera::main();
    if (!handler || !cam) return nullptr;
    for (const auto& ref : handler->objs_Hidden) {
        Objects_Hidden* target = ref.get();
        if (!target || !target->collider || !target->collider->enabled()) continue;
        const glm::vec3 p = cam->WorldToScreenPoint(target->collider->bounds().center);
        const glm::vec2 point(p);
        // A depth of zero or less lies at or behind the camera, where the projected point means
        // nothing for a tap.
        if (p.z <= 0.0f || !InTapArea(point)) continue;
        // The game takes the first findable object along the tap's sphere: it must be this one.
        for (const auto& hit : engine::Physics::SphereCastAll(cam->ScreenPointToRay(p), 0.2f)) {
            auto* found = hit.collider ? hit.collider->gameObject().GetComponent<Objects_Hidden>() : nullptr;
            // Hits without an Objects_Hidden do not decide anything and are passed over. The first
            // hit that has one does: if it is another object, this target is given up for the
            // next. This relies on the hits coming in order along the ray.
            if (!found) continue;
            if (found == target) {
                screenPoint = point;
                return target;
            }
            break;
        }
    }
    return nullptr;
}

// Makes at most one move per call: a drag in match and sort levels, otherwise whatever hidden_
// wants, then a tap on a reachable object, then an orbit.
void AutoPlayer::PlayLevel() {
    if (engine::Time::time < nextActionTime_ || !Script().Idle()) return;
    const LevelType kind = GameHandler::instance ? GameHandler::instance->levelType : LevelType::GenericLevel;
    if (kind == LevelType::MatchObjects || kind == LevelType::SortObjects) {
        const bool dragged = kind == LevelType::MatchObjects ? dragPlayer_.PlayMatch(Script()) : dragPlayer_.PlaySort(Script());
        // Successful drags are counted as taps in the figures. A failed try waits only the shorter
        // tap spacing before looking again.
        figures_.taps += dragged ? 1 : 0;
        nextActionTime_ = engine::Time::time + (dragged ? kDragSpacing : kTapSpacing);
        return;
    }
    if (const auto wait = hidden_.Play(levelNumber_)) {
        nextActionTime_ = engine::Time::time + *wait;
        return;
    }
    glm::vec2 point;
    if (ReachableObject(point)) {
        Script().Tap(point);
        ++figures_.taps;
        nextActionTime_ = engine::Time::time + kTapSpacing;
        return;
    }
    // Nothing in reach: orbit a little and look again.
    const float w = float(engine::Screen::width), h = float(engine::Screen::height);
    // On a 1000 by 2000 screen with direction 1 the drag runs from (350, 900) to (650, 960);
    // direction -1 swaps the horizontal ends.
    const glm::vec2 from(0.5f * w - 0.15f * w * float(orbitDirection_), 0.45f * h);
    const glm::vec2 to(0.5f * w + 0.15f * w * float(orbitDirection_), 0.45f * h + 0.03f * h);
    Script().Drag(from, to, 0.25f);
    ++figures_.cameraMoves;
    // The drag takes 0.25 s, which leaves about 0.35 s for the camera to settle before the next
    // look.
    nextActionTime_ = engine::Time::time + 0.6;
}

void AutoPlayer::CountWin(const Level_Handler* level, const GameHandler* gh) {
    // The copy keeps the full set while found objects leave objs_Hidden: 10 in the copy and 3 left
    // means 7 found.
    const int found = level ? int(level->objs_Hidden_Copy.size() - level->objs_Hidden.size()) : 0;
    const int total = level ? int(level->objs_Hidden_Copy.size()) : 0;
    const MatchObjectsHandler* match = gh ? gh->MatchObjectsHandler.get() : nullptr;
    const bool sort = gh && gh->levelType == LevelType::SortObjects;
    const Timer* timer = level ? level->timer.get() : match ? match->timer.get() : nullptr;
    // A sort level has no clock: the game seconds it took.
    const float used = timer ? timer->totalTime - timer->remainingTime
                       : sort ? float(engine::Time::time - levelStartTime_)
                              : 0.0f;
    const std::string what = match  ? DragPlayer::MatchProgress()
                             : sort ? DragPlayer::SortProgress()
                                    : std::to_string(found) + "/" + std::to_string(total) + " found";
    char line[160];
    std::snprintf(line, sizeof line, "level %d %s complete: %.1f s used, %s", levelNumber_,
                  gh ? KindName(gh->levelType) : "?", double(used), what.c_str());
    Report(line);
    // The level report gets the play time summed frame by frame, while the printed line and the
    // summary use the clock's reading; the two differ when a revive or hint has added time.
    ReportFigures(gh ? KindName(gh->levelType) : "?", level ? level->levelTime : match ? match->levelTime : 0.0f,
                  figures_.used);
    summary_.secondsUsed += used;
    summary_.objectsFound += found;
    // On a tie the earlier level stays the slowest.
    if (used > summary_.slowestSeconds) {
        summary_.slowestSeconds = used;
        summary_.slowest = line;
    }
}

void AutoPlayer::BeginFigures(int scene) {
    figures_ = LevelFigures{};
    figures_.level = levelNumber_;
    figures_.scene = world_.Scenes().ScenePath(scene);
    measured_ = false;
    tapsBlocked_ = false;
    // The gesture counter runs on across levels, so its value here is the baseline for this
    // level's share.
    guideGesturesBefore_ = hidden_.guideGestures();
}

void AutoPlayer::WatchFigures(const GameHandler* gh) {
    if (!gh || GameHandler::gameState != GameState::GameStart) return;
    // The clock runs only in play: revives and hints add to it, so its own reading would not say.
    figures_.used += float(engine::Time::deltaTime);
    const TouchHandler* touch = gh->touchHandler.get();
    const bool blocked = touch && !touch->canTouch;
    // Counts the moment touches become blocked, not the frames: a block lasting 40 frames is one
    // penalty.
    if (blocked && !tapsBlocked_) ++figures_.penalties;
    tapsBlocked_ = blocked;
    // How visible the objects are is measured once, as play begins and before any is found.
    const Level_Handler* level = gh->level_Handler.get();
    engine::Camera* camera = engine::Camera::main();
    // measured_ stays false while a part is still absent, so the measuring is tried again on the
    // next frame of play.
    if (measured_ || !level || !camera || !gh->cameraControls) return;
    measured_ = true;
    VisibilityProbe probe(*camera, *gh->cameraControls, kReportYawSteps);
    for (const auto& ref : level->objs_Hidden_Copy) {
        // Skipping empty references before both pushes keeps names and visibility values paired by
        // index.
        if (!ref) continue;
        figures_.objects.push_back(ref->gameObject().name);
        figures_.visibility.push_back(probe.Measure(*ref));
    }
}

void AutoPlayer::ReportFigures(const std::string& kind, float budget, float used) {
    figures_.kind = kind;
    figures_.budget = budget;
    figures_.used = used;
    // A level's camera moves are its own orbits plus the guide gestures since the baseline: from 4
    // to 9 adds 5. Moving the baseline on keeps the same gestures from being added twice.
    figures_.cameraMoves += hidden_.guideGestures() - guideGesturesBefore_;
    guideGesturesBefore_ = hidden_.guideGestures();
    levelReport_.Add(figures_);
}

void AutoPlayer::ReportSummary() const {
    char line[160];
    std::snprintf(line, sizeof line, "summary: %d level(s) completed, %.1f s used in all, %d objects found",
                  levelsDone_, summary_.secondsUsed, summary_.objectsFound);
    Report(line);
    if (!summary_.slowest.empty()) Report("  slowest: " + summary_.slowest);
    std::string bought;
    for (const std::string& item : menu_.bought()) bought += (bought.empty() ? "" : ", ") + item;
    Report("  bought: " + (bought.empty() ? std::string("nothing") : bought));
}

// Order matters here: a failed load ends the run first, a showing ad then suspends everything
// else, and a scene change resets the timers before any limit is compared with them.
AutoPlayer::Outcome AutoPlayer::Step() {
    if (world_.Scenes().failedLoads() > failedLoadsAtStart_) {
        Report("a scene could not be loaded: " + world_.Scenes().lastFailure());
        return Outcome::Failed;
    }
    // A full-screen ad holds the game: nothing to do but wait for its end.
    if (reviver_.HandleShowingAd()) return Outcome::Playing;
    const int scene = engine::ActiveSceneIndex();
    const GameState state = GameHandler::gameState;
    if (scene != lastScene_) {
        lastScene_ = scene;
        // No state has the value -1, so the first state of a new scene is reported even if it
        // equals the last one of the old scene.
        lastState_ = -1;
        levelStartTime_ = engine::Time::time;
        nextActionTime_ = engine::Time::time + 0.5;
        levelNumber_ = Progress::SelectedLevel(kMainMenuScene, engine::SceneCount());
        if (scene >= 2) {
            // Counts levels entered, not won; reviver_ uses this number to tell which level it is
            // in.
            ++levelsPlayed_;
            Report("scene " + std::to_string(scene));
            BeginFigures(scene);
        }
    }
    if (scene < 2) {
        if (engine::Time::time - levelStartTime_ > kMenuPatience) {
            Report("stuck in scene " + std::to_string(scene));
            return Outcome::Failed;
        }
        if (engine::Time::time < nextActionTime_ || !Script().Idle()) return Outcome::Playing;
        // Scene 0: accept the consent prompt. Scene 1: shop, then Play and wait for the level to load.
        const bool finished = levelsDone_ >= levelsWanted_;
        if (scene == 0 && menu_.SplashStep()) nextActionTime_ = engine::Time::time + 1.0;
        if (scene == 1) {
            // Once enough levels are won, MenuStep is called with false, and the run ends only
            // when it reports that it did nothing.
            if (menu_.MenuStep(!finished)) {
                nextActionTime_ = engine::Time::time + 1.0;
            } else if (finished) {
                ReportSummary();
                return Outcome::Done;
            }
        }
        return Outcome::Playing;
    }

    GameHandler* gh = GameHandler::instance.get();
    Level_Handler* level = gh ? gh->level_Handler.get() : nullptr;
    if (int(state) != lastState_) {
        lastState_ = int(state);
        Report("level " + std::to_string(levelNumber_) + " (" +
               (gh ? KindName(gh->levelType) : "?") + ") " + StateName(state));
    }
    WatchFigures(gh);
    // Tested before the switch, so a level can get stuck in any state and still be caught. The
    // time counts from the scene change, not from the start of play.
    if (engine::Time::time - levelStartTime_ > kLevelLimit) {
        Report("level stuck for " + std::to_string(int(kLevelLimit)) + " s");
        return Outcome::Failed;
    }
    switch (state) {
        case GameState::GameStart:
            // No clock runs out in a sort level: nothing to hold back for.
            if ((gh && gh->levelType == LevelType::SortObjects) || !reviver_.HoldsBack(levelsPlayed_)) PlayLevel();
            return Outcome::Playing;
        case GameState::GamePaused: {
            if (engine::Time::time < nextActionTime_ || !Script().Idle()) return Outcome::Playing;
            if (const auto wait = hidden_.Paused()) nextActionTime_ = engine::Time::time + *wait;
            return Outcome::Playing;
        }
        case GameState::Revive:
            // While the reviver has something to do with the offer, the level is not judged; with
            // nothing to revive, the offer is treated like a failed level.
            if (reviver_.AtOffer(levelsPlayed_) != BotReviver::Step::NothingToRevive) return Outcome::Playing;
            [[fallthrough]];
        case GameState::LevelFailed: {
            const bool mayAct = engine::Time::time >= nextActionTime_ && Script().Idle();
            // Asked even when no input may be sent yet, so that a loss hidden_ lets happen is not
            // reported as a failure during the wait.
            if (hidden_.LetsItFail(levelNumber_, state, mayAct)) {
                if (mayAct) nextActionTime_ = engine::Time::time + 1.0;
                return Outcome::Playing;
            }
            Report("level " + std::to_string(levelNumber_) + " not completed in its time");
            return Outcome::Failed;
        }
        case GameState::LevelComplete: {
            CanvasManager* hud = CanvasManager::instance.get();
            if (!hud || !hud->levelComplete || !hud->levelComplete->activeInHierarchy()) return Outcome::Playing;
            if (engine::Time::time < nextActionTime_ || !Script().Idle()) return Outcome::Playing;
            // Only a win the game stored counts: the panel of an old win may still be up.
            const int won = engine::PlayerPrefs::GetInt(Constant::levelCompleted, 0) - completedAtStart_;
            // With 7 levels stored at the start, a stored 8 gives won = 1, which exceeds 0 and
            // counts once; later frames on the same panel find 1 against 1 and count nothing.
            if (won > winsCounted_) {
                winsCounted_ = won;
                ++levelsDone_;
                CountWin(level, gh);
            }
            // The scene change that follows is what resets the timers and figures for the next
            // level.
            TapButton(hud->levelComplete.get(), "Home");
            nextActionTime_ = engine::Time::time + 10.0;  // the next scene resets it
            return Outcome::Playing;
        }
        // The remaining states, such as loading, need no input: the bot waits, limited only by the
        // level time check above.
        default:
            return Outcome::Playing;
    }
}

}  // namespace game
