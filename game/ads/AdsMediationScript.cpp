/*
 * Loads and shows banner, interstitial and rewarded ads, and reports how a rewarded video ended to
 * AdRewardManager. Start reads the ad unit ids and initialises the SDK; once that calls back,
 * Update checks about every five seconds and replaces a rewarded or interstitial ad that is not
 * loaded. The banner is requested separately. Ad objects send their events to the handlers here,
 * which mainly log; the rewarded ones carry the result from earning to closing through
 * earnedReward.
 */
#include "game/ads/AdsMediationScript.h"

#include <sstream>

#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/sdk/ads/MediatedNetworks.h"
#include "engine/sdk/ads/MobileAds.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/ads/AdRewardManager.h"
#include "game/core/Constant.h"

namespace game {
namespace {

using engine::PlayerPrefs;
namespace ads = engine::ads;

// A stored 1 makes Awake pass the consent on, after which it becomes 2; with 0 or 2 Awake does
// nothing.
const std::string kConsentPopUp = "ConsentPopUp";
constexpr float kReloadSeconds = 5.0f;
// The two physical test devices besides the simulator.
const char* const kTestDevices[] = {"3F8A88ACA34301D7C158586F1EB33755", "8D765B367CC33AB8F1EC3FD89BD63A1B"};

// The platform's default number-to-text form: 1 stays "1", 2.5 is "2.5".
std::string NumberText(double value) {
    // A stream drops trailing zeros, where std::to_string would give 2.500000.
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

// Wraps a member function as an event handler that holds a Ref instead of a bare this. An ad can
// fire after the script is gone; the Ref then tests false and the event is dropped. Args follows
// from the handler, so HandleRewardedAdClosed gives a function<void()> and CallBackRewardedVideo a
// function<void(const Reward&)>.
template <class... Args>
std::function<void(Args...)> AdsMediationScript::Handler(void (AdsMediationScript::*handler)(Args...)) {
    engine::Ref<AdsMediationScript> self = this;
    return [self, handler](Args... args) {
        if (self) (self.get()->*handler)(args...);
    };
}

void AdsMediationScript::Awake() {
    if (PlayerPrefs::GetInt(kConsentPopUp, 0) != 1) return;
    // Done in Awake, so the networks hear of the consent before Start initialises the SDK.
    Consent(true);
    PlayerPrefs::SetInt(kConsentPopUp, 2);
}

void AdsMediationScript::Start() {
    // Read before Initialize, because once that calls back Update starts building ads from these
    // ids.
    android_Banner = PlayerPrefs::GetString(Constant::AndriodBanner, "");
    ios_Banner = PlayerPrefs::GetString(Constant::IosBanner, "");
    andriod_Interstitial = PlayerPrefs::GetString(Constant::AndriodInterstitial, "");
    ios_Interstitial = PlayerPrefs::GetString(Constant::IosInterstitial, "");
    andriod_Rewarded = PlayerPrefs::GetString(Constant::AndroidRewarded, "");
    ios_Rewarded = PlayerPrefs::GetString(Constant::IosRewarded, "");

    engine::Ref<AdsMediationScript> self = this;
    // The callback may come after this script is destroyed, so it holds a Ref. Until it has come,
    // Update loads nothing.
    ads::MobileAds::Initialize([self] {
        if (self) self->isAdsInitialize = true;
    });
    ads::MobileAds::SetiOSAppPauseOnBackground(true);
    ads::MediationNetworkB::Initialize();
}

void AdsMediationScript::Update() {
    if (!isAdsInitialize) return;
    // Counts down frame by frame, and the check runs on the frame that takes it below zero. At
    // 0.02 s a frame, five seconds are about 250 frames.
    delayValue -= engine::Time::deltaTime;
    if (delayValue < 0.0f) {
        LoadRewardedVideo_();
        delayValue = kReloadSeconds;
    }
}

void AdsMediationScript::LoadRewardedVideo_() {
    // No ad yet and an ad that reports not loaded are treated alike: both get a new object, as
    // each ad object here is loaded just once.
    if (!rewardedAd || !rewardedAd->IsLoaded()) CreateAndLoadRewardedAd();
    if (!interstitial || !interstitial->IsLoaded()) RequestInterstitial();
}

void AdsMediationScript::CreateAndLoadRewardedAd() {
    // Without an id no new ad is created.
    if (andriod_Rewarded.empty()) return;
    // The old one is dropped, not destroyed.
    rewardedAd = std::make_shared<ads::RewardedAd>(andriod_Rewarded);
    // All handlers go on before LoadAd, so that no event of the load is missed.
    rewardedAd->OnAdLoaded += Handler(&AdsMediationScript::HandleRewardedAdLoaded);
    rewardedAd->OnAdFailedToLoad += Handler(&AdsMediationScript::HandleRewardedAdFailedToLoad);
    rewardedAd->OnAdOpening += Handler(&AdsMediationScript::HandleRewardedAdOpening);
    rewardedAd->OnAdFailedToShow += Handler(&AdsMediationScript::HandleRewardedAdFailedToShow);
    rewardedAd->OnUserEarnedReward += Handler(&AdsMediationScript::CallBackRewardedVideo);
    rewardedAd->OnAdClosed += Handler(&AdsMediationScript::HandleRewardedAdClosed);
    rewardedAd->LoadAd(CreateAdRequest());
}

void AdsMediationScript::RequestInterstitial() {
    // The old interstitial is destroyed before its pointer is overwritten, since afterwards
    // nothing here could reach it.
    if (interstitial) interstitial->Destroy();
    interstitial = std::make_shared<ads::InterstitialAd>(andriod_Interstitial);
    interstitial->OnAdLoaded += Handler(&AdsMediationScript::HandleInterstitialLoaded);
    interstitial->OnAdFailedToLoad += Handler(&AdsMediationScript::HandleInterstitialFailedToLoad);
    interstitial->OnAdOpening += Handler(&AdsMediationScript::HandleInterstitialOpened);
    interstitial->OnAdClosed += Handler(&AdsMediationScript::HandleInterstitialClosed);
    interstitial->OnAdLeavingApplication += Handler(&AdsMediationScript::HandleInterstitialLeftApplication);
    interstitial->LoadAd(CreateAdRequest());
    engine::Log("Insterstitial Loaded : " + interstitial->ToString());
}

void AdsMediationScript::RequestBanner() {
    if (android_Banner.empty()) return;
    // A repeated request replaces the banner instead of putting a second one at the bottom of the
    // screen.
    if (bannerView) bannerView->Destroy();
    const int width = ads::MobileAds::GetDeviceSafeWidth();
    const ads::AdSize size = ads::AdSize::GetPortraitAnchoredAdaptiveBannerAdSizeWithWidth(width);
    bannerView = std::make_shared<ads::BannerView>(android_Banner, size, ads::AdPosition::Bottom);
    bannerView->OnAdLoaded += Handler(&AdsMediationScript::HandleAdLoaded);
    bannerView->OnAdFailedToLoad += Handler(&AdsMediationScript::HandleAdFailedToLoad);
    bannerView->OnAdOpening += Handler(&AdsMediationScript::HandleAdOpened);
    bannerView->OnAdClosed += Handler(&AdsMediationScript::HandleAdClosed);
    bannerView->OnAdLeavingApplication += Handler(&AdsMediationScript::HandleAdLeftApplication);
    bannerView->LoadAd(CreateAdRequest());
}

ads::AdRequest AdsMediationScript::CreateAdRequest() const {
    // Banner, interstitial and rewarded ads share this request, so a change here reaches all of
    // them.
    ads::AdRequest::Builder builder;
    builder.AddTestDevice(ads::AdRequest::kTestDeviceSimulator);
    for (const char* device : kTestDevices) builder.AddTestDevice(device);
    return builder.AddKeyword("game")
        .SetGender(ads::Gender::Male)
        .SetBirthday({1985, 1, 1})
        .TagForChildDirectedTreatment(false)
        .AddExtra("color_bg", "9B30FF")
        .Build();
}

bool AdsMediationScript::HasSRewardedVideo() const { return rewardedAd && rewardedAd->IsLoaded(); }

bool AdsMediationScript::InterstitialLoaded() const { return interstitial && interstitial->IsLoaded(); }

// Tells that a banner view exists, which holds from RequestBanner on, even before its load has
// finished.
bool AdsMediationScript::IsBannerLoaded() const { return bannerView != nullptr; }

void AdsMediationScript::ShowInterstitial() {
    if (!interstitial) return;
    engine::Log("Engine: testing whether the interstitial is ready");
    // Not ready is only logged: the caller is not told, and Update's next check requests a new
    // interstitial.
    if (!interstitial->IsLoaded()) {
        engine::Log("Engine: the interstitial is not ready yet");
        return;
    }
    engine::Log("Engine: the interstitial is ready, showing it");
    interstitial->Show();
}

void AdsMediationScript::ShowInterstitialAd() { ShowInterstitial(); }

void AdsMediationScript::ShowRewardedVideo() { ShowRewardedAd(); }

// Only logs when nothing is loaded. A feature that waits for an outcome goes through
// AdsManager::ShowRewardedVideo, which checks first and calls VideoNotShown.
void AdsMediationScript::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
    else engine::Log("Rewarded ad is not ready yet");
}

// Prefers the rewarded video. The interstitial it falls back on reports no result, since its
// handlers only log.
void AdsMediationScript::ShowFreeModeAd() {
    if (HasSRewardedVideo()) ShowRewardedAd();
    else ShowInterstitial();
}

void AdsMediationScript::Consent(bool value) {
    ads::VideoAdsNetwork::SetGdprConsentMetaData(value);
    ads::MediationNetworkB::SetHasUserConsent(value);
    ads::MediationNetworkC::UpdateConsentStatus(value);
}

void AdsMediationScript::RestrictAge(bool value) { ads::MediationNetworkB::SetIsAgeRestrictedUser(value); }

void AdsMediationScript::HandleAdLoaded() { engine::Log("HandleAdLoaded event received"); }

// Update does not renew the banner, so a failed one waits for the next RequestBanner.
void AdsMediationScript::HandleAdFailedToLoad(const ads::AdErrorEventArgs& args) {
    engine::Log("HandleFailedToReceiveAd event received with message: " + args.message);
}

void AdsMediationScript::HandleAdOpened() { engine::Log("HandleAdOpened event received"); }

void AdsMediationScript::HandleAdClosed() { engine::Log("HandleAdClosed event received"); }

void AdsMediationScript::HandleAdLeftApplication() { engine::Log("HandleAdLeftApplication event received"); }

void AdsMediationScript::HandleInterstitialLoaded() { engine::Log("HandleInterstitialLoaded event received"); }

// No retry here: the ad still reports not loaded, so Update's next check, within about five
// seconds, makes a new one.
void AdsMediationScript::HandleInterstitialFailedToLoad(const ads::AdErrorEventArgs& args) {
    engine::Log("HandleInterstitialFailedToLoad event received with message: " + args.message);
}

void AdsMediationScript::HandleInterstitialOpened() { engine::Log("HandleInterstitialOpened event received"); }

void AdsMediationScript::HandleInterstitialClosed() { engine::Log("HandleInterstitialClosed event received"); }

void AdsMediationScript::HandleInterstitialLeftApplication() {
    engine::Log("HandleInterstitialLeftApplication event received");
}

void AdsMediationScript::HandleRewardedAdLoaded() { engine::Log("HandleRewardedAdLoaded event received"); }

void AdsMediationScript::HandleRewardedAdFailedToLoad(const ads::AdErrorEventArgs& args) {
    engine::Log("HandleRewardedAdFailedToLoad event received with message: " + args.message);
}

void AdsMediationScript::HandleRewardedAdOpening() { engine::Log("HandleRewardedAdOpening event received"); }

// Covers a loaded video whose Show fails; the case of nothing loaded is caught earlier, in
// AdsManager::ShowRewardedVideo.
void AdsMediationScript::HandleRewardedAdFailedToShow(const ads::AdErrorEventArgs& args) {
    engine::Log("HandleRewardedAdFailedToShow event received with message: " + args.message);
    // The feature that asked is waiting on a video that will not come.
    if (AdRewardManager* dispatcher = AdRewardManager::RM) dispatcher->VideoNotShown();
}

// Only notes the reward. The payout waits until the video closes, where HandleRewardedAdClosed
// reads the flag, so this event has to come first.
void AdsMediationScript::CallBackRewardedVideo(const ads::Reward& reward) {
    engine::Log("HandleRewardedAdRewarded event received for " + NumberText(reward.amount) + " " + reward.type);
    earnedReward = true;
}

void AdsMediationScript::HandleRewardedAdClosed() {
    engine::Log("HandleRewardedAdClosed event received");
    // A video closed without earning reports false, which leads to FaildReward.
    if (AdRewardManager* dispatcher = AdRewardManager::RM) dispatcher->RewardMananger(earnedReward);
    // Reset so that the next video starts unearned; otherwise one earned reward would pay for
    // later videos as well.
    earnedReward = false;
}

// Scene files bind operations by these strings, so a renamed method must keep its string here.
void AdsMediationScript::Reflect(engine::Reflection<AdsMediationScript>& r) {
    r.Operation("CreateAndLoadRewardedAd", &AdsMediationScript::CreateAndLoadRewardedAd)
        .Operation("RequestInterstitial", &AdsMediationScript::RequestInterstitial)
        .Operation("RequestBanner", &AdsMediationScript::RequestBanner)
        .Operation("ShowInterstitial", &AdsMediationScript::ShowInterstitial)
        .Operation("ShowInterstitialAd", &AdsMediationScript::ShowInterstitialAd)
        .Operation("ShowRewardedVideo", &AdsMediationScript::ShowRewardedVideo)
        .Operation("ShowFreeModeAd", &AdsMediationScript::ShowFreeModeAd)
        .Operation("Consent", &AdsMediationScript::Consent)
        .Operation("RestrictAge", &AdsMediationScript::RestrictAge);
}

}  // namespace game

using game::AdsMediationScript;
ENGINE_REFLECT(AdsMediationScript);
