/*
 * Passes ad requests on to the ads script and skips them when there is none. ShowRewardedVideo
 * also tells the reward dispatcher when no video is loaded, so the feature that asked is not left
 * waiting; ShowScriptRewardedVideo goes straight to the script without that step.
 */
#include "game/ads/AdsManager.h"

#include "engine/device/Application.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "game/ads/AdRewardManager.h"
#include "game/ads/AdsMediationScript.h"
#include "game/remote/KOR_Ads.h"

namespace game {

void AdsManager::Awake() {
    if (!instance) instance = this;
    // The request has to come after the ads script's Start, which reads the banner id it needs.
    Invoke("RequestBanner", 10.0f);
}

// In the editor this is true even with no video loaded; ShowRewardedVideo then goes to
// VideoNotShown.
bool AdsManager::HasRewardedVideo() const { return engine::Application::isEditor() || HasScriptRewardedVideo(); }

bool AdsManager::HasScriptRewardedVideo() const { return adsScript && adsScript->HasSRewardedVideo(); }

void AdsManager::ShowRewardedVideo() {
    if (HasScriptRewardedVideo()) adsScript->ShowRewardedVideo();
    else if (AdRewardManager* dispatcher = AdRewardManager::RM) dispatcher->VideoNotShown();
}

void AdsManager::ShowScriptRewardedVideo() {
    if (adsScript) adsScript->ShowRewardedVideo();
}

void AdsManager::RequestBanner() {
    if (adsScript) adsScript->RequestBanner();
}

void AdsManager::ShowInterstitial() {
    if (adsScript) adsScript->ShowInterstitial();
}

void AdsManager::Reflect(engine::Reflection<AdsManager>& r) {
    r.Field("adsScript", &AdsManager::adsScript)
        .Field("kOR_Ads", &AdsManager::kOR_Ads)
        .Operation("ShowRewardedVideo", &AdsManager::ShowRewardedVideo)
        .Operation("ShowScriptRewardedVideo", &AdsManager::ShowScriptRewardedVideo)
        .Operation("RequestBanner", &AdsManager::RequestBanner)
        .Operation("ShowInterstitial", &AdsManager::ShowInterstitial);
}

namespace {
const bool resetShared = (engine::World::AddStaticReset([] { AdsManager::instance = nullptr; }), true);
}

}  // namespace game

using game::AdsManager;
ENGINE_REFLECT(AdsManager);
