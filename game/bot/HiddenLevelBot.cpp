/*
 * Plays the parts of a hidden-object or bomb level that are more than tapping visible objects.
 * Play and Paused each do at most one thing per call and return the seconds to wait, or nothing
 * when they have no action of their own. Play tries its cases in a fixed order: the deliberate
 * loss, then the guide's gesture, then a hint. LetsItFail answers for time-outs and shares lost_
 * and restarting_ with Play, so that a bomb level is given up once and then played in earnest.
 */
#include "game/bot/HiddenLevelBot.h"

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/hidden/Guide.h"
#include "game/levels/hidden/Hints.h"
#include "game/levels/hidden/Level_Handler.h"

namespace game {
namespace {

constexpr double kHintAfter = 20.0;  // game seconds without a find before the bot wants a hint

engine::ScriptedInput& Script() { return engine::World::Current().Get<engine::InputSystem>()->scripted(); }

// Turns shares of the screen into pixels, so gestures keep their proportions on any display: x =
// .5 on a 1080 pixel wide screen is 540.
glm::vec2 At(float x, float y) { return {x * float(engine::Screen::width), y * float(engine::Screen::height)}; }

}  // namespace

HiddenLevelBot::HiddenLevelBot(bool losesBombLevels, TapButton tap, Report report)
    : losesBombLevels_(losesBombLevels), tap_(std::move(tap)), report_(std::move(report)) {}

std::optional<double> HiddenLevelBot::Play(int levelNumber) {
    GameHandler* gh = GameHandler::instance;
    Level_Handler* level = gh ? gh->level_Handler.get() : nullptr;
    if (!level) return std::nullopt;
    // Being in play again means the restart has gone through. Clearing the flag makes LetsItFail
    // disown a second time-out of the same level.
    restarting_ = false;
    // A change in the number of hidden objects counts as a find and restarts the dry-spell clock,
    // as does a different level. The pointer is only compared, never followed.
    if (level != level_ || level->objs_Hidden.size() != objectsLeft_) {
        level_ = level;
        objectsLeft_ = level->objs_Hidden.size();
        lastFind_ = engine::Time::time;
    }
    if (losesBombLevels_ && gh->levelType == LevelType::BombLevel && lost_.count(levelNumber) == 0)
        return 1.0;  // hands off: the clock runs out
    if (auto gesture = GuideGesture()) return gesture;
    return AskForHint();
}

// Relies on Play having checked GameHandler::instance, as AskForHint does.
std::optional<double> HiddenLevelBot::GuideGesture() {
    Guide* guide = GameHandler::instance->userGuide;
    if (!guide || !guide->isGuideInitialized || guide->isGuideComplete) return std::nullopt;
    const float width = float(engine::Screen::width);
    float seconds = 0.8f;
    const char* what = nullptr;
    switch (guide->guideStates) {
        case GuideStates::ZoomIn:
            // The assignment inside the call also sets the wait returned below: 1.5 + 0.5 = 2
            // seconds for a pinch, against 0.8 + 0.5 = 1.3 for a drag.
            Script().Pinch(At(.5f, .52f), .14f * width, .70f * width, seconds = 1.5f);
            what = "spread to zoom in";
            break;
        case GuideStates::ZoomOut:
            Script().Pinch(At(.5f, .52f), .70f * width, .09f * width, seconds = 1.5f);
            what = "pinch to zoom out";
            break;
        case GuideStates::MoveUp:
            Script().Drag(At(.5f, .68f), At(.5f, .42f), seconds);
            what = "drag down to tilt up";
            break;
        case GuideStates::MoveDown:
            Script().Drag(At(.5f, .36f), At(.5f, .68f), seconds);
            what = "drag up to tilt down";
            break;
        case GuideStates::MoveLeftRight:
            Script().Drag(At(.28f, .52f), At(.79f, .52f), seconds);
            what = "drag sideways to turn";
            break;
        default: return std::nullopt;  // the last step is finding an object, as in any level
    }
    report_(std::string("guide: ") + what);
    ++guideGestures_;
    // The camera takes a new drag only after a moment with no finger down.
    return double(seconds) + 0.5;
}

std::optional<double> HiddenLevelBot::AskForHint() {
    Hints* hints = GameHandler::instance->hintsManager;
    CanvasManager* hud = CanvasManager::instance;
    if (!hints || !hud || !hints->canShowHint_ || engine::Time::time - lastFind_ < kHintAfter) return std::nullopt;
    // Tested before the clock restarts, so with no video on offer the request stays due and goes
    // out once there is one.
    if (!AdsManager::instance || !AdsManager::instance->HasRewardedVideo()) return std::nullopt;
    lastFind_ = engine::Time::time;  // one request per dry spell
    if (!tap_(hud->hintParent, "HintButton")) return std::nullopt;
    report_("nothing found for a while: asking for a hint");
    return 1.0;
}

std::optional<double> HiddenLevelBot::Paused() {
    CanvasManager* hud = CanvasManager::instance;
    Hints* hints = GameHandler::instance ? GameHandler::instance->hintsManager.get() : nullptr;
    if (!hud || !hints || !hud->hintPopup || !hud->hintPopup->activeInHierarchy()) return std::nullopt;
    if (hints->hintVideoAd && hints->hintVideoAd->interactable && tap_(hud->hintPopup, "WatchVideo")) {
        report_("hint: watching the video");
        return 1.0;
    }
    if (hints->adNotAvailable && hints->adNotAvailable->activeSelf() && tap_(hud->hintPopup, "Close")) {
        report_("hint: no video after all, back to play");
        return 1.0;
    }
    // The pop-up is up but neither button could be pressed yet, so look again shortly.
    return 0.2;
}

bool HiddenLevelBot::LetsItFail(int levelNumber, GameState state, bool mayAct) {
    GameHandler* gh = GameHandler::instance;
    if (!losesBombLevels_ || !gh || gh->levelType != LevelType::BombLevel) return false;
    CanvasManager* hud = CanvasManager::instance;
    if (!hud) return false;
    if (lost_.count(levelNumber) > 0) {
        // The level is on its way back, unless an ad that opened under the finger took the press:
        // then the fail panel is still up with no loading overlay over it, and Restart is pressed again.
        if (restarting_ && mayAct && hud->levelFailed && hud->levelFailed->activeInHierarchy() && !hud->loadingScreen)
            restarting_ = tap_(hud->levelFailed, "Restart");
        return restarting_;
    }
    // The time-out is still claimed as the bot's own, but nothing is touched during this call.
    if (!mayAct) return true;
    // Returns true even if the button could not be pressed, which leaves the press to be tried
    // again on the next call.
    if (state == GameState::Revive) {
        if (tap_(hud->revive, "NoThanks")) report_("time is up: turning down the revive");
        return true;
    }
    if (!hud->levelFailed || !hud->levelFailed->activeInHierarchy()) return true;  // the bombs are going off
    report_("level " + std::to_string(levelNumber) + " lost: every bomb went off; playing it again");
    // From here on Play no longer keeps its hands off this level.
    lost_.insert(levelNumber);
    restarting_ = tap_(hud->levelFailed, "Restart");
    return true;
}

}  // namespace game
