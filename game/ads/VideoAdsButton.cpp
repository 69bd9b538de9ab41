/*
 * Polls the ads manager for a loaded rewarded video and mirrors the answer onto one control; the
 * polling runs only between OnEnable and OnDisable.
 */
#include "game/ads/VideoAdsButton.h"

#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdsManager.h"

namespace game {

// The first look comes after 0.1 s, so the control keeps its previous state until then.
void VideoAdsButton::OnEnable() { InvokeRepeating("HasVideoAds", 0.1f, 0.1f); }

void VideoAdsButton::OnDisable() { CancelInvoke(); }

void VideoAdsButton::HasVideoAds() {
    const bool available = AdsManager::instance && AdsManager::instance->HasRewardedVideo();
    // isGroup alone picks the control: when it is set without a group, adsButton is left
    // untouched.
    if (isGroup) {
        if (!adsGroup) return;
        adsGroup->alpha = available ? 1.0f : 0.5f;
        adsGroup->interactable = available;
    } else if (adsButton) {
        adsButton->interactable = available;
    }
}

void VideoAdsButton::Reflect(engine::Reflection<VideoAdsButton>& r) {
    r.Field("adsButton", &VideoAdsButton::adsButton)
        .Field("adsGroup", &VideoAdsButton::adsGroup)
        .Field("isGroup", &VideoAdsButton::isGroup)
        .Operation("HasVideoAds", &VideoAdsButton::HasVideoAds);
}

}  // namespace game

using game::VideoAdsButton;
ENGINE_REFLECT(VideoAdsButton);
