#pragma once
#include <string>

#include "engine/scene/World.h"

namespace engine::ads {
class AdsService;
}

namespace game {
class AdRewardManager;
class AdsManager;
class AdsMediationScript;
}  // namespace game

namespace ads_test {

/// The ad-unit ids these tests store, as the maker's settings would.
extern const std::string kRewardedId;
extern const std::string kInterstitialId;
extern const std::string kBannerId;

/// World options for the ads tests: headless, answers after 1 s, full-screen ads short enough to
/// wait for (interstitial 2 s, video 3 s, close button after 1 s).
engine::WorldOptions Options();

/// The ads manager object as the game sets it up, kept across loads, in a running world; the
/// simulated network is `service()`, scriptable.
struct AdsScene {
    engine::World& world;
    game::AdsManager* manager = nullptr;
    game::AdsMediationScript* script = nullptr;

    /// Stores the three Android ids first unless `storeIds` is false, then builds and wakes it.
    static AdsScene Build(engine::World& world, bool storeIds = true);
    engine::ads::AdsService& service() const;
    /// Runs until a rewarded video is loaded (the first poll runs 5 s after start-up).
    bool RunUntilVideoLoaded(float limitSeconds = 15.0f) const;
    /// Runs until the full-screen ad showing now has closed.
    bool RunUntilAdClosed(float limitSeconds = 15.0f) const;
    /// Taps the close button of the full-screen ad once it shows.
    void TapClose() const;
};

/// A reward dispatcher on an object of its own, as the HUD and the main menu carry one.
game::AdRewardManager* AddDispatcher(engine::World& world);

}  // namespace ads_test
