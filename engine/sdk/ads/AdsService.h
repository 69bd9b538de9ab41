#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Subsystem.h"
#include "engine/sdk/ads/AdNetworkSettings.h"
#include "engine/sdk/ads/AdScreens.h"

namespace engine {
class World;
}

namespace engine::ads {

class Ad;
struct AdRequest;

/// The simulated ad network behind the ads SDK, and what its ads put on the screen. Loads are
/// answered after `network.loadSeconds` of frame time (filled at `network.fillRate`); events
/// reach their handlers at the start of a frame, on the main thread. A full-screen ad covers
/// the game while it shows (CoversGame): the game stands still and gets no input. A person
/// closes it with its close button; without one (headless) it ends by itself as
/// `network.rewardOutcome` says.
class AdsService final : public Subsystem {
public:
    explicit AdsService(World& world);
    ~AdsService() override;

    /// How the network behaves: from the settings, and scriptable by tests.
    AdNetworkSettings network;
    /// Whether full-screen ads end by themselves, as `network.rewardOutcome` says: when no
    /// person sits in front of the screen (headless). Tests may set it either way.
    bool endsByItself;

    void BeginFrame() override;
    bool CoversGame() const override { return view_ != nullptr; }

    // What the SDK's objects call.
    void Initialize(std::function<void()> onComplete);
    void Load(Ad& ad, const AdRequest& request);
    void Show(Ad& ad);
    void Destroy(Ad& ad);

    // What is on the screen, for tests and bots.
    /// The full-screen ad showing now, or null.
    const Ad* showing() const { return showing_.get(); }
    bool closeButtonShown() const;
    /// The close button's centre in screen pixels (tap it to close).
    glm::vec2 closeButtonPoint() const;
    /// Seconds the full-screen ad has shown for.
    float showingFor() const;
    bool bannerShown() const { return strip_.shown(); }

private:
    struct PendingLoad {
        std::weak_ptr<Ad> ad;
        uint32_t loadNumber;
        double due;
    };

    void Post(std::function<void()> event);
    void AnswerDueLoads();
    void Answer(Ad& ad, bool filled);
    void AdvanceShowing();
    bool ClosePressed() const;
    void CloseShowing();
    void RefreshBanner();

    std::vector<PendingLoad> loads_;
    std::vector<std::function<void()>> events_;
    std::shared_ptr<Ad> showing_;  // held until its closed event is out
    std::unique_ptr<FullScreenAdView> view_;
    bool rewardGranted_ = false;
    std::weak_ptr<Ad> banner_;
    BannerStrip strip_;
};

}  // namespace engine::ads
