/*
 * Runs the hint pop-up, from opening it to handing the player over to a rewarded video.
 * InitHintManager pauses the game and starts CheckForVideoAD, which looks for a video each frame.
 * Once there is one, HintAvailability drains the fill and withdraws the offer when it is empty.
 * The button's interactable flag is the shared sign of a live offer, and DisablePopUp reads it
 * too.
 */
#include "game/levels/hidden/Hints.h"

#include "engine/device/Application.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ads/AdRewardManager.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameHandler.h"
#include "game/levels/hidden/Level_Handler.h"

namespace game {
namespace {

bool VideoAvailable() { return AdsManager::instance && AdsManager::instance->HasRewardedVideo(); }

}  // namespace

// Half opacity marks the option as unusable, matching what HintAvailability sets when the offer
// runs out.
void Hints::SetVideoOption(bool usable) {
    if (!hintVideoAd) return;
    hintVideoAd->alpha = usable ? 1.0f : 0.5f;
    hintVideoAd->interactable = usable;
}

void Hints::InitHintManager() {
    // Level_Handler::ShowHint clears this flag, so the pop-up stays shut and the game unpaused
    // while a hint is on show.
    if (!canShowHint_) return;
    gameObject().SetActive(true);
    GameHandler::gameState = GameState::GamePaused;
    // The fill must be full again before each offer: HintAvailability loops only while it is above
    // zero.
    if (hintVideoAdImage) hintVideoAdImage->fillAmount = 1.0f;
    SetVideoOption(false);
    StartRoutine(CheckForVideoAD());
}

// Checks once per frame until a video is available. The "not available" notice waits for about one
// second of grace, so a short delay doesn't flash it, and a video that arrives later still hides
// the notice and opens the offer.
engine::Routine Hints::CheckForVideoAD() {
    float grace = 1.0f;
    for (bool active = true; active;) {
        if (engine::Application::isEditor() || VideoAvailable()) {
            StartRoutine(HintAvailability(hintVideoAdImage, hintVideoAd));
            SetVideoOption(true);
            if (adNotAvailable) adNotAvailable->SetActive(false);
            active = false;
        } else if (AdsManager::instance && grace < 0.0f) {
            if (adNotAvailable) adNotAvailable->SetActive(true);
        }
        grace -= engine::Time::deltaTime;
        co_await engine::EndOfFrame{};
    }
}

engine::Routine Hints::HintAvailability(engine::Image* fillBr, engine::CanvasGroup* canvasGroup) {
    engine::Ref<engine::Image> fill = fillBr;
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    float countdown = availTime;
    while (fill && fill->fillAmount > 0.0f) {
        countdown -= engine::Time::deltaTime;
        // The fill is the share of time left: with availTime 10, it stands at 0.6 after 4 seconds.
        // An availTime of zero empties it at once instead of dividing by zero.
        fill->fillAmount = availTime > 0.0f ? countdown / availTime : 0.0f;
        co_await engine::EndOfFrame{};
    }
    if (group) {
        group->alpha = 0.5f;
        group->interactable = false;
    }
}

// An entry point without arguments, which Reflect can register as an operation in place of
// ShowHint.
void Hints::ShowHintVideoAd() { ShowHint(HintStates::OnVideoAd); }

void Hints::ShowHint(HintStates hintStates) {
    if (hintStates == HintStates::OnVideoAd) {
        if (engine::Application::isEditor()) {
            if (GameHandler::instance && GameHandler::instance->level_Handler)
                GameHandler::instance->level_Handler->ShowHint();
            gameObject().SetActive(false);
        }
        if (AdRewardManager::RM) {
            // The reward type is set before the video is requested, so that it is already in place
            // when the reward falls due.
            AdRewardManager::RM->rewardType = AdRewardManager::RewardType::Hint;
            if (AdsManager::instance) AdsManager::instance->ShowRewardedVideo();
        }
    }
    gameObject().SetActive(false);
}

void Hints::Close() {
    GameHandler::gameState = GameState::GameStart;
    gameObject().SetActive(false);
}

// Closes the pop-up unless a video offer is live; a usable offer keeps it open.
void Hints::DisablePopUp() {
    if (!hintVideoAd || !hintVideoAd->interactable) gameObject().SetActive(false);
}

void Hints::DisableHint() { gameObject().SetActive(false); }

void Hints::Reflect(engine::Reflection<Hints>& r) {
    r.Field("availTime", &Hints::availTime)
        .Field("hintVideoAdImage", &Hints::hintVideoAdImage)
        .Field("hintVideoAd", &Hints::hintVideoAd)
        .Field("adNotAvailable", &Hints::adNotAvailable)
        .Field("canShowHint_", &Hints::canShowHint_)
        .Operation("InitHintManager", &Hints::InitHintManager)
        .Operation("ShowHintVideoAd", &Hints::ShowHintVideoAd)
        .Operation("Close", &Hints::Close)
        .Operation("DisablePopUp", &Hints::DisablePopUp)
        .Operation("DisableHint", &Hints::DisableHint);
}

}  // namespace game

using game::Hints;
ENGINE_REFLECT(Hints);
