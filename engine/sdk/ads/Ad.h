#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sdk/ads/AdEvent.h"
#include "engine/sdk/ads/AdRequest.h"
#include "engine/sdk/ads/AdTypes.h"

namespace engine::ads {

class AdsService;

/// What every ad object of the ads SDK has: its unit id, a load through the simulated network
/// and the events of a load and a showing. Ad objects are made with std::make_shared (the network
/// holds them while it works for them). Every call is written to the event log under "ads".
class Ad : public std::enable_shared_from_this<Ad> {
public:
    enum class Kind { Banner, Interstitial, Rewarded };
    enum class State { Idle, Loading, Loaded, Showing, Shown, Destroyed };

    virtual ~Ad() = default;
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    Kind kind() const { return kind_; }
    const std::string& unitId() const { return unitId_; }
    State state() const { return state_; }

    /// Asks the network for an ad; the answer comes later as OnAdLoaded or OnAdFailedToLoad. A
    /// new load replaces one still under way.
    void LoadAd(const AdRequest& request);
    /// Loaded and not yet shown.
    bool IsLoaded() const { return state_ == State::Loaded; }
    /// No events any more; a banner leaves the screen.
    void Destroy();
    /// "InterstitialAd(unit id)".
    std::string ToString() const;

    AdEvent<> OnAdLoaded;
    AdEvent<const AdErrorEventArgs&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<const AdValue&> OnPaidEvent;

protected:
    Ad(Kind kind, std::string unitId);
    /// Puts the loaded ad on the screen (interstitial and rewarded).
    void ShowAd();

private:
    friend class AdsService;

    Kind kind_;
    std::string unitId_;
    State state_ = State::Idle;
    uint32_t loadNumber_ = 0;  // which load an answer of the network belongs to
};

/// A banner of `size` at `position`, drawn once loaded until destroyed.
class BannerView final : public Ad {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position);

    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

    AdEvent<> OnAdLeavingApplication;

private:
    AdSize size_;
    AdPosition position_;
};

/// A full-screen ad that the player closes (a close button shows after a short delay).
class InterstitialAd final : public Ad {
public:
    explicit InterstitialAd(std::string unitId);
    /// Shows it when loaded; otherwise nothing is shown (and the call is logged).
    void Show();

    AdEvent<> OnAdLeavingApplication;
};

/// A full-screen video that grants its reward only when watched to the end.
class RewardedAd final : public Ad {
public:
    explicit RewardedAd(std::string unitId);
    /// Shows it when loaded; otherwise, or when the network cannot show it, OnAdFailedToShow.
    void Show();

    AdEvent<const AdErrorEventArgs&> OnAdFailedToShow;
    AdEvent<const Reward&> OnUserEarnedReward;
};

}  // namespace engine::ads
