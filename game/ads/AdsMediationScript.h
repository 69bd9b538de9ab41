#pragma once
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/sdk/ads/Ad.h"

namespace game {

/// Owns the ads SDK's objects: keeps one interstitial and one rewarded video loaded by a
/// five-second poll, shows them on demand, hands the player's consent to the mediated networks
/// and reports the end of a rewarded video to the reward dispatcher as one yes or no.
class AdsMediationScript : public engine::Behaviour {
public:
    std::shared_ptr<engine::ads::BannerView> bannerView;
    std::shared_ptr<engine::ads::InterstitialAd> interstitial;
    std::shared_ptr<engine::ads::RewardedAd> rewardedAd;
    std::string android_Banner;
    std::string ios_Banner;
    std::string andriod_Interstitial;
    std::string ios_Interstitial;
    std::string andriod_Rewarded;
    std::string ios_Rewarded;
    bool isAdsInitialize = false;
    float delayValue = 5.0f;
    bool earnedReward = false;

    /// Consent hand-over.
    void Awake() override;
    /// Reads the ad-unit ids and starts the SDK.
    void Start() override;
    /// The reload poll.
    void Update() override;

    void CreateAndLoadRewardedAd();
    void RequestInterstitial();
    void RequestBanner();
    bool HasSRewardedVideo() const;
    bool InterstitialLoaded() const;
    bool IsBannerLoaded() const;
    void ShowInterstitial();
    void ShowInterstitialAd();
    void ShowRewardedVideo();
    void ShowFreeModeAd();
    void Consent(bool value);
    void RestrictAge(bool value);

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const engine::ads::AdErrorEventArgs& args);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const engine::ads::AdErrorEventArgs& args);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const engine::ads::AdErrorEventArgs& args);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const engine::ads::AdErrorEventArgs& args);
    void CallBackRewardedVideo(const engine::ads::Reward& reward);
    void HandleRewardedAdClosed();

    static void Reflect(engine::Reflection<AdsMediationScript>& r);

private:
    void LoadRewardedVideo_();
    engine::ads::AdRequest CreateAdRequest() const;
    void ShowRewardedAd();
    /// A handler for an SDK event that reaches this script only while it is alive.
    template <class... Args>
    std::function<void(Args...)> Handler(void (AdsMediationScript::*handler)(Args...));
};

}  // namespace game
