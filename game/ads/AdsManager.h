#pragma once
#include "engine/scene/Reflection.h"

namespace game {

class AdsMediationScript;
class KOR_Ads;

/// The ads facade the rest of the game calls: is a rewarded video available, show one, show an
/// interstitial, request the banner. The ads script behind it does the work.
class AdsManager : public engine::Behaviour {
public:
    static inline engine::Ref<AdsManager> instance;

    engine::Ref<AdsMediationScript> adsScript;
    engine::Ref<KOR_Ads> kOR_Ads;  // the ad-unit configuration, for cross-promotion

    void Awake() override;

    bool HasRewardedVideo() const;
    bool HasScriptRewardedVideo() const;
    /// Shows a rewarded video when one is loaded; otherwise the reward dispatcher hears that it
    /// could not be shown.
    void ShowRewardedVideo();
    void ShowScriptRewardedVideo();
    void RequestBanner();
    /// Best-effort: with nothing loaded nothing is shown and nobody is told.
    void ShowInterstitial();

    static void Reflect(engine::Reflection<AdsManager>& r);
};

}  // namespace game
