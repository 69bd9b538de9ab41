/*
 * Decides when the bot should let a level's clock run out and which revive option it then taps,
 * working on the live revive panel through scripted touches. HoldsBack and AtOffer share two done
 * flags that are set on a choice and never cleared, so each path is taken at most once per
 * reviver. AtOffer is a polled step that returns at once, keeping its timing between calls in
 * offerSince_ and nextTap_. Ad closing is separate and keeps no state here.
 */
#include "game/bot/BotReviver.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/sdk/ads/Ad.h"
#include "engine/sdk/ads/AdsService.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ReviveManager.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"

namespace game {
namespace {

// The bot gives up on an offer where nothing became usable in this long.
constexpr double kOfferPatience = 10.0;
// A moment between seeing an option light up and pressing it, as a player would.
constexpr double kReactionSeconds = 0.5;

ReviveManager* Offer() {
    GameHandler* handler = GameHandler::instance;
    return handler ? handler->reviveManager.get() : nullptr;
}

bool Usable(const engine::Ref<engine::CanvasGroup>& option) {
    return option && option->interactable && option->gameObject().activeInHierarchy();
}

void TapCentreOf(const engine::SceneObject& object) {
    const auto* rt = object.GetComponent<engine::RectTransform>();
    if (!rt) return;
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre: (100, 200) and
    // (300, 260) give (200, 230).
    const auto corners = rt->GetWorldCorners();
    engine::World::Current().Get<engine::InputSystem>()->scripted().Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
}

}  // namespace

BotReviver::BotReviver(int failLevel, Report report) : failLevel_(failLevel), report_(std::move(report)) {}

bool BotReviver::CanPayCash() const {
    const ReviveManager* offer = Offer();
    return offer && engine::PlayerPrefs::GetInt(Constant::playerCash, 0) >= offer->reviveStarCost;
}

bool BotReviver::HoldsBack(int levelNumber) const {
    if (levelNumber != failLevel_ || !Offer()) return false;
    // Only for a revive it can have: a network without videos leaves the cash one.
    const bool video = AdsManager::instance && AdsManager::instance->HasRewardedVideo();
    // Once both paths are taken this turns false, which lets the bot finish the level normally.
    return (!videoDone_ && video) || (!cashDone_ && CanPayCash());
}

BotReviver::Step BotReviver::AtOffer(int levelNumber) {
    ReviveManager* offer = Offer();
    if (levelNumber != failLevel_ || !offer || !offer->gameObject().activeInHierarchy()) return Step::NothingToRevive;
    const double now = engine::Time::time;
    // A negative offerSince_ means no offer is being timed; the first poll that sees the panel
    // starts the clock.
    if (offerSince_ < 0.0) offerSince_ = now;
    if (now < nextTap_ || !engine::World::Current().Get<engine::InputSystem>()->scripted().Idle()) return Step::Waiting;
    const int cash = engine::PlayerPrefs::GetInt(Constant::playerCash, 0);
    auto choose = [&](const engine::Ref<engine::CanvasGroup>& option, bool& done, const std::string& path) {
        // The delay runs from when the offer was first seen, so an option that becomes usable
        // after three seconds is pressed at once.
        if (now - offerSince_ < kReactionSeconds) return Step::Waiting;
        done = true;
        report_("level " + std::to_string(levelNumber) + " out of time: revives " + path);
        TapCentreOf(option->gameObject());
        offerSince_ = -1.0;
        // Leaves a second for the tap to take effect before a panel that is still open can be
        // pressed again.
        nextTap_ = now + 1.0;
        return Step::Chosen;
    };
    if (!cashDone_ && Usable(offer->reviveCash))
        return choose(offer->reviveCash, cashDone_, "with cash (" + std::to_string(offer->reviveStarCost) + " of " +
                                                        std::to_string(cash) + ")");
    if (!videoDone_ && Usable(offer->reviveVideoAd))
        return choose(offer->reviveVideoAd, videoDone_, "with a rewarded video");
    // Checked after both options, so one that is usable on this poll is still taken even past the
    // patience limit.
    if (now - offerSince_ > kOfferPatience) return Step::NothingToRevive;
    return Step::Waiting;
}

bool BotReviver::HandleShowingAd() const {
    auto* ads = engine::World::Current().Get<engine::ads::AdsService>();
    const engine::ads::Ad* ad = ads ? ads->showing() : nullptr;
    if (!ad) return false;
    if (ads->endsByItself || !ads->closeButtonShown()) return true;
    const float length = ad->kind() == engine::ads::Ad::Kind::Rewarded ? ads->network.rewardedSeconds
                                                                        : ads->network.interstitialSeconds;
    auto& script = engine::World::Current().Get<engine::InputSystem>()->scripted();
    // Waiting for an idle script keeps repeated polls from queuing a second tap while the first is
    // still playing.
    if (ads->showingFor() >= length && script.Idle()) script.Tap(ads->closeButtonPoint());
    return true;
}

}  // namespace game
