/*
 * Copies ad ids and the rating link from KOR_Settings into PlayerPrefs, then switches on the ads
 * object. The first run waits until the settings report that they are initialized; later runs go
 * ahead at once with whatever is available. This object and adsManager are both kept across scene
 * loads.
 */
#include "game/remote/KOR_Ads.h"

#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/remote/KOR_Settings.h"

namespace game {

using engine::PlayerPrefs;

void KOR_Ads::Start() {
    engine::World& world = engine::World::Current();
    world.DontDestroyOnLoad(&gameObject());
    if (adsManager) world.DontDestroyOnLoad(adsManager.get());
    // The key is stored on the device under this exact spelling; changing it would send existing
    // installs through the first-run wait again.
    if (PlayerPrefs::GetInt("Initiilzed", 0) == 0) {
        StartRoutine(LoadData());
        return;
    }
    GetRemoteSettings();
    ActivateAdsManager();
}

engine::Routine KOR_Ads::LoadData() {
    // Checks once per frame, with no time limit. The flag is written only after the loop, so a
    // session that ends earlier leaves the next launch to wait again.
    for (bool initialized = false; !initialized;) {
        initialized = KOR_Settings_instance && KOR_Settings_instance->isInitialized;
        co_await engine::EndOfFrame{};
    }
    PlayerPrefs::SetInt("Initiilzed", 1);
    co_await engine::EndOfFrame{};
    GetRemoteSettings();
    // Comes after the values are stored, so that anything starting with adsManager can already
    // read them.
    ActivateAdsManager();
}

void KOR_Ads::ActivateAdsManager() {
    if (adsManager) adsManager->SetActive(true);
}

void KOR_Ads::GetRemoteSettings() {
    GetRemoteValues();
    const std::string rateLink = KOR_Settings_instance ? KOR_Settings_instance->GetRateGameLink() : "";
    PlayerPrefs::SetString("RateURL", rateLink);
    engine::Log("Rate Link " + rateLink);
}

void KOR_Ads::GetRemoteValues() {
    if (!KOR_Settings_instance) return;
    const auto settings = KOR_Settings_instance->GetRemoteSettings();
    // With no settings to read, the ids stored by an earlier run stay as they are.
    if (!settings) return;
    remote_set_ = *settings;
    // The spelling of these keys varies ("Andriod", "Android"), and code that reads them has to
    // use each one exactly as written here.
    PlayerPrefs::SetString("AndriodAppId", remote_set_.sdkGPAppID);
    PlayerPrefs::SetString("IosAppId", remote_set_.sdkIOSAppID);
    PlayerPrefs::SetString("AndriodBanner", remote_set_.sdkGPBanner);
    PlayerPrefs::SetString("IosBanner", remote_set_.sdkIOSBanner);
    PlayerPrefs::SetString("AndriodInterstitial", remote_set_.sdkGPInterstitial);
    PlayerPrefs::SetString("IosInterstitial", remote_set_.sdkIOSInterstitial);
    PlayerPrefs::SetString("AndroidRewarded", remote_set_.sdkGPRewarded);
    PlayerPrefs::SetString("IosRewarded", remote_set_.sdkIOSRewarded);
    PlayerPrefs::SetString("Andriod_VAds", remote_set_.videoAdsGP);
    PlayerPrefs::SetString("Ios_VAds", remote_set_.videoAdsIOS);
}

std::string KOR_Ads::NewGameLink() const { return KOR_Settings_instance ? KOR_Settings_instance->GetNewGameAdLink() : ""; }

void KOR_Ads::ShowNewGameAd() {
    if (KOR_Settings_instance && KOR_Settings_instance->isInitialized) KOR_Settings_instance->ShowNewGameAd();
}

void KOR_Ads::Reflect(engine::Reflection<KOR_Ads>& r) {
    r.Field("KOR_Settings_instance", &KOR_Ads::KOR_Settings_instance)
        .Field("adsManager", &KOR_Ads::adsManager)
        .Operation("ShowNewGameAd", &KOR_Ads::ShowNewGameAd);
}

}  // namespace game

using game::KOR_Ads;
ENGINE_REFLECT(KOR_Ads);
