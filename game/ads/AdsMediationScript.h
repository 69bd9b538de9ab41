#pragma once
#include "engine/scene/Reflection.h"

namespace game {

/// Owns the ads SDK's objects: keeps one interstitial and one rewarded video loaded, shows them
/// on demand and reports the end of a rewarded video to the reward dispatcher.
class AdsMediationScript : public engine::Behaviour {
public:
    bool HasSRewardedVideo() const;
    bool InterstitialLoaded() const;
    bool IsBannerLoaded() const;
    void ShowInterstitial();
    void ShowRewardedVideo();
    void RequestBanner();

    static void Reflect(engine::Reflection<AdsMediationScript>& r);
};

}  // namespace game
