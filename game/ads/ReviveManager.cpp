/*
 * Runs the revive offer as two separately timed options. InitRevive opens the popup with both
 * options off; SetButtonsState then starts the cash countdown at once if the player can afford it,
 * and a routine that waits for a rewarded video. A countdown that drains switches its own option
 * off and calls DisablePopUp, which fails the level once neither option is usable. Cash revives on
 * the spot, while a video leaves the revive to AdRewardManager through its reward type. The fill
 * images also hold the countdown's state, so they must be refilled before the routines start.
 */
#include "game/ads/ReviveManager.h"

#include <string>

#include "engine/device/Application.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdRewardManager.h"
#include "game/ads/AdsManager.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"
#include "game/core/LevelController.h"
#include "game/core/MissingObject.h"
#include "game/frontend/CanvasManager.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// The interactable flag doubles as the record of whether the option is still on offer: Usable
// reads it back when DisablePopUp decides.
void SetUsable(engine::CanvasGroup* option, bool usable) {
    if (!option) return;
    option->alpha = usable ? 1.0f : 0.5f;
    option->interactable = usable;
}

bool Usable(const engine::CanvasGroup* option) { return option && option->interactable; }

void SetFill(engine::Image* fill, float amount) {
    if (fill) fill->fillAmount = amount;
}

// The state is written before StateManager runs, so that the call finds LevelFailed already in
// place.
void LoseLevel() {
    GameHandler::gameState = GameState::LevelFailed;
    if (GameHandler::instance) GameHandler::instance->StateManager();
}

}  // namespace

void ReviveManager::ShowCash(int cash) {
    if (CanvasManager* canvas = CanvasManager::instance; canvas && canvas->playerCash)
        canvas->playerCash->text = std::to_string(cash);
}

void ReviveManager::InitRevive() {
    gameObject().SetActive(true);
    ShowCash(PlayerPrefs::GetInt(Constant::playerCash, 0));
    SetFill(reviveCashImage, 1.0f);
    SetFill(reviveVideoAdImage, 1.0f);
    SetUsable(reviveCash, false);
    SetUsable(reviveVideoAd, false);
    SetButtonsState();
}

void ReviveManager::SetButtonsState() {
    // Cash equal to the cost is enough: at a cost of 50, a purse of 50 enables the option, while
    // 49 leaves it dimmed with no countdown.
    if (PlayerPrefs::GetInt(Constant::playerCash, 0) >= reviveStarCost) {
        SetUsable(reviveCash, true);
        StartRoutine(ReviveAvaiablity(reviveCashImage, reviveCash));
    }
    StartRoutine(WatchVideoBar());
}

engine::Routine ReviveManager::WatchVideoBar() {
    for (;;) {
        // The video's countdown starts when a video is there, not when the popup opens. Until then
        // the option counts as unusable, so a cash countdown that ends first closes the offer.
        if (engine::Application::isEditor() || (AdsManager::instance && AdsManager::instance->HasRewardedVideo())) {
            StartRoutine(ReviveAvaiablity(reviveVideoAdImage, reviveVideoAd));
            SetUsable(reviveVideoAd, true);
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
}

engine::Routine ReviveManager::ReviveAvaiablity(engine::Ref<engine::Image> fillBr,
                                                engine::Ref<engine::CanvasGroup> canvasGroup) {
    float countdown = availTime;
    // Without an image the option still lapses on time.
    float fill = 1.0f;
    // With availTime 5 and frames of 0.5 s the fill goes to 0.9, then 0.8, and reaches 0 on the
    // tenth pass. An availTime of 0 gives a fill of 0 on the first pass instead of a division by
    // zero.
    while ((fillBr ? fillBr->fillAmount : fill) > 0.0f) {
        countdown -= engine::Time::deltaTime;
        fill = availTime > 0.0f ? countdown / availTime : 0.0f;
        SetFill(fillBr, fill);
        co_await engine::EndOfFrame{};
    }
    // Must come before DisablePopUp, which would otherwise still count this option as usable and
    // keep the popup open.
    SetUsable(canvasGroup, false);
    DisablePopUp();
}

void ReviveManager::DisablePopUp() {
    if (Usable(reviveCash) || Usable(reviveVideoAd)) return;
    LoseLevel();
    gameObject().SetActive(false);
}

void ReviveManager::UseStarToRevive() { Revive(ReviveStates::OnCash); }

void ReviveManager::WatchAdToRevive() {
    if (engine::Application::isEditor()) RevivePlayer();  // the video is skipped in the editor
    else Revive(ReviveStates::OnVideoAd);
}

// The cash branch does not check the balance again: it relies on the option being enabled only
// when the player could pay.
void ReviveManager::Revive(ReviveStates state) {
    if (state == ReviveStates::OnVideoAd) {
        AdRewardManager* dispatcher = AdRewardManager::RM;
        if (!dispatcher) {
            // Nobody could pay the revive out: the offer stays, with its other choices.
            ReportMissing("no AdRewardManager in the scene: a revive video cannot pay out");
            SetUsable(reviveVideoAd, false);
            return;
        }
        // Set before the video is asked for, so the dispatcher knows what to pay out when the
        // result comes. With no ads manager no result could come, so it is told at once that
        // nothing was shown.
        dispatcher->rewardType = AdRewardManager::RewardType::Revive;
        gameObject().SetActive(false);
        if (AdsManager* ads = AdsManager::instance) ads->ShowRewardedVideo();
        else dispatcher->VideoNotShown();
        return;
    }
    const int cash = PlayerPrefs::GetInt(Constant::playerCash, 0) - reviveStarCost;
    PlayerPrefs::SetInt(Constant::playerCash, cash);
    ShowCash(cash);
    RevivePlayer();
    gameObject().SetActive(false);
}

void ReviveManager::RevivePlayer() {
    if (LevelController* level = GameHandler::instance ? GameHandler::instance->controller() : nullptr) level->Revive();
}

void ReviveManager::CloseRevive() {
    LoseLevel();
    gameObject().SetActive(false);
}

// Hides the popup without failing the level, unlike CloseRevive.
void ReviveManager::CloseHint() { gameObject().SetActive(false); }

void ReviveManager::Reflect(engine::Reflection<ReviveManager>& r) {
    r.Field("reviveCash", &ReviveManager::reviveCash)
        .Field("reviveVideoAd", &ReviveManager::reviveVideoAd)
        .Field("reviveCashImage", &ReviveManager::reviveCashImage)
        .Field("reviveVideoAdImage", &ReviveManager::reviveVideoAdImage)
        .Field("availTime", &ReviveManager::availTime)
        .Field("reviveStarCost", &ReviveManager::reviveStarCost)
        .Operation("InitRevive", &ReviveManager::InitRevive)
        .Operation("UseStarToRevive", &ReviveManager::UseStarToRevive)
        .Operation("WatchAdToRevive", &ReviveManager::WatchAdToRevive)
        .Operation("CloseRevive", &ReviveManager::CloseRevive)
        .Operation("CloseHint", &ReviveManager::CloseHint)
        .Operation("RevivePlayer", &ReviveManager::RevivePlayer);
}

}  // namespace game

using game::ReviveManager;
ENGINE_REFLECT(ReviveManager);
