#pragma once
#include "game/ads/AdsScene.h"
#include "game/levels/hidden/HiddenLevel.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace ads_test {

/// A hidden-object level with the ads manager, a reward dispatcher and a revive offer with both
/// options (each a canvas group with a fill image), whose clock runs out after `levelTime`.
struct ReviveLevel {
    hidden_test::HiddenLevel level;
    AdsScene ads;
    game::AdRewardManager* rewards = nullptr;
    engine::CanvasGroup* cashOption = nullptr;
    engine::CanvasGroup* videoOption = nullptr;
    engine::Image* cashFill = nullptr;
    engine::Image* videoFill = nullptr;

    /// `cash` is stored before the level starts; the offer costs 50 and each option lasts 5 s.
    static ReviveLevel Build(engine::World& world, float levelTime, int cash);
    /// Starts play and runs until the clock has run out and the offer is open.
    bool RunUntilOfferOpens();
    bool offerOpen() const;
};

/// An option is usable at alpha 1 and interactive, unusable at alpha 0.5 and inert.
bool Usable(const engine::CanvasGroup& option);
bool Unusable(const engine::CanvasGroup& option);

}  // namespace ads_test
