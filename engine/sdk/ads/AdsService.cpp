/*
 * Simulates an ad network. Requests change an ad's `state_` at once, while the events that tell
 * the game are queued and raised later by BeginFrame. Each frame first answers the loads that have
 * fallen due, then moves the full-screen ad on, then updates the banner's strip, and only then
 * runs the queue. `showing_` and `view_` are filled together in Show and emptied together in
 * CloseShowing, so either one tells whether a full-screen ad is up.
 */
#include "engine/sdk/ads/AdsService.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/ads/Ad.h"
#include "engine/time/Time.h"

namespace engine::ads {
namespace {

const char* KindName(Ad::Kind kind) {
    switch (kind) {
        case Ad::Kind::Banner: return "banner";
        case Ad::Kind::Interstitial: return "interstitial";
        case Ad::Kind::Rewarded: return "rewarded";
    }
    return "ad";
}

// `params` is taken by value so that the unit id can be put in front of the caller's own entries.
// A filled rewarded ad is logged as "rewarded.loaded".
void Record(const Ad& ad, const std::string& what, EventLog::Params params = {}) {
    params.insert(params.begin(), {"unit", ad.unitId()});
    EventLog::Append("ads", std::string(KindName(ad.kind())) + "." + what, params);
}

// What one impression pays, in millionths of a dollar.
int64_t ImpressionValue(Ad::Kind kind) { return kind == Ad::Kind::Rewarded ? 12000 : 4000; }

const Reward kReward{"Reward", 1.0};

}  // namespace

AdsService::AdsService(World& world)
    : network(AdNetworkSettings::FromSettings()), endsByItself(world.options().unattended) {}

AdsService::~AdsService() = default;

void AdsService::Post(std::function<void()> event) { events_.push_back(std::move(event)); }

void AdsService::Initialize(std::function<void()> onComplete) {
    EventLog::Append("ads", "initialize");
    Post([onComplete = std::move(onComplete)] {
        EventLog::Append("ads", "initialized");
        if (onComplete) onComplete();
    });
}

void AdsService::Load(Ad& ad, const AdRequest& request) {
    Record(ad, "load", {{"request", request.Summary()}});
    if (ad.state_ == Ad::State::Destroyed) return;
    ad.state_ = Ad::State::Loading;
    // The number marks this request as the newest: if a second load raises it from 1 to 2, the
    // answer still pending for 1 no longer matches and is dropped in AnswerDueLoads.
    ++ad.loadNumber_;
    // Only a weak pointer is kept, so a waiting load does not keep alive an ad the game has let go
    // of.
    loads_.push_back(PendingLoad{ad.weak_from_this(), ad.loadNumber_, Time::unscaledTime + double(network.loadSeconds)});
}

void AdsService::AnswerDueLoads() {
    std::vector<PendingLoad> due;
    std::erase_if(loads_, [&](const PendingLoad& load) {
        if (load.ad.expired()) return true;
        // The small tolerance lets a load be answered in this frame when rounding leaves the clock
        // a hair short of `due`.
        if (load.due > Time::unscaledTime + 1e-9) return false;
        due.push_back(load);
        return true;
    });
    for (const PendingLoad& load : due) {
        const std::shared_ptr<Ad> ad = load.ad.lock();
        // A newer load, a showing or a destroy has overtaken this answer.
        if (!ad || ad->loadNumber_ != load.loadNumber || ad->state_ != Ad::State::Loading) continue;
        // Only a fill rate strictly between 0 and 1 draws: the game's own draws stay as they are.
        const float rate = network.fillRate;
        const bool filled = rate >= 1.0f || (rate > 0.0f && Random::Range(0, 1000) < int(rate * 1000.0f));
        // An empty unit id fails whatever the fill rate says, and Answer then reports that reason
        // instead of the network's message.
        Answer(*ad, filled && !ad->unitId().empty());
    }
}

void AdsService::Answer(Ad& ad, bool filled) {
    const std::shared_ptr<Ad> held = ad.shared_from_this();
    if (filled) {
        ad.state_ = Ad::State::Loaded;
        Record(ad, "loaded");
        // The banner loaded last takes the strip. The pointer is weak, so RefreshBanner hides the
        // strip once the game has dropped the banner.
        if (ad.kind() == Ad::Kind::Banner) banner_ = held;
        Post([held] {
            // Checked again when the event runs, since the ad may have been destroyed after it was
            // posted, even by an earlier handler in the same frame.
            if (held->state_ != Ad::State::Destroyed) held->OnAdLoaded.Raise();
        });
        return;
    }
    ad.state_ = Ad::State::Idle;
    const std::string message = ad.unitId().empty() ? "Invalid ad unit id: it is empty" : network.failureMessage;
    Record(ad, "failedToLoad", {{"message", message}});
    Post([held, message] {
        if (held->state_ != Ad::State::Destroyed) held->OnAdFailedToLoad.Raise(AdErrorEventArgs{message});
    });
}

void AdsService::Show(Ad& ad) {
    Record(ad, "show");
    const std::shared_ptr<Ad> held = ad.shared_from_this();
    // Logs each refusal, but only a rewarded ad gets an event. The kind test is also what makes
    // the downcast in the posted event valid.
    auto failToShow = [&](const std::string& message) {
        Record(ad, "failedToShow", {{"message", message}});
        if (ad.kind() != Ad::Kind::Rewarded) return;  // an interstitial has no event for it
        Post([held, message] {
            if (held->state_ == Ad::State::Destroyed) return;
            static_cast<RewardedAd&>(*held).OnAdFailedToShow.Raise(AdErrorEventArgs{message});
        });
    };
    // These first two refusals leave `state_` as it was, so an ad turned away because another is
    // showing can be tried again without a new load.
    if (!ad.IsLoaded()) return failToShow("The ad is not loaded");
    if (showing_) return failToShow("Another ad is showing");
    if (!network.showFailure.empty()) {
        ad.state_ = Ad::State::Shown;  // the network used this ad up
        return failToShow(network.showFailure);
    }
    ad.state_ = Ad::State::Showing;
    showing_ = held;
    // Cleared for each showing, or a second rewarded ad would never grant its reward.
    rewardGranted_ = false;
    const bool rewarded = ad.kind() == Ad::Kind::Rewarded;
    view_ = std::make_unique<FullScreenAdView>(rewarded, ad.unitId(),
                                               rewarded ? network.rewardedSeconds : network.interstitialSeconds,
                                               network.closeButtonSeconds);
    const AdValue value{ImpressionValue(ad.kind()), "USD"};
    Record(ad, "opening");
    Record(ad, "paid", {{"valueMicros", int(value.valueMicros)}, {"currency", value.currencyCode}});
    Post([held, value] {
        held->OnAdOpening.Raise();
        held->OnPaidEvent.Raise(value);
    });
}

// Only marks the ad. Pending answers then skip it and a banner leaves the strip at the next
// refresh, but a full-screen ad stays up until it closes.
void AdsService::Destroy(Ad& ad) {
    Record(ad, "destroy");
    ad.state_ = Ad::State::Destroyed;
}

// Needs a live `view_`, which AdvanceShowing checks first. The mouse counts only while there are
// no touches.
bool AdsService::ClosePressed() const {
    const InputState& in = Input::state();
    for (const Touch& t : in.touches)
        if (t.phase == TouchPhase::Began && view_->CloseButtonHit(t.position)) return true;
    return in.touches.empty() && in.mouseDown[0] && view_->CloseButtonHit(in.mousePosition);
}

void AdsService::AdvanceShowing() {
    if (!view_) return;
    // Read before the input is wiped below, and before the view advances, so the press is judged
    // against the button as it stood in the last frame.
    const bool pressed = ClosePressed();
    // Nothing under a full-screen ad hears the player.
    const glm::vec2 pointer = Input::state().mousePosition;
    Input::state() = InputState{};
    Input::state().mousePosition = pointer;

    view_->Advance(Time::unscaledDeltaTime);
    const bool rewarded = showing_->kind() == Ad::Kind::Rewarded;
    // `watchedToEnd` stays true in every later frame, so the flag keeps the reward to one per
    // showing. This runs before CloseShowing, so the reward event is queued ahead of the closed
    // event.
    if (rewarded && view_->watchedToEnd() && !rewardGranted_) {
        rewardGranted_ = true;
        Record(*showing_, "userEarnedReward", {{"type", kReward.type}, {"amount", float(kReward.amount)}});
        Post([held = showing_] { static_cast<RewardedAd&>(*held).OnUserEarnedReward.Raise(kReward); });
    }
    bool ends = pressed;
    if (endsByItself) {
        // With a length of 30 seconds and a close button after 5, ClosedEarly ends the ad at about
        // 5 seconds without a reward; otherwise it runs to 30 and the reward comes first.
        const bool closesEarly = rewarded && network.rewardOutcome == AdNetworkSettings::RewardOutcome::ClosedEarly;
        ends = ends || (closesEarly ? view_->closeButtonShown() : view_->watchedToEnd());
    }
    if (ends) CloseShowing();
}

void AdsService::CloseShowing() {
    // The showing is emptied before the closed event goes out, so a handler of that event can show
    // the next ad straight away. The local pointer and the posted event keep the ad alive until
    // then.
    std::shared_ptr<Ad> ad = std::exchange(showing_, nullptr);
    view_.reset();
    // An ad destroyed while it was showing keeps its Destroyed state.
    if (ad->state_ == Ad::State::Showing) ad->state_ = Ad::State::Shown;
    Record(*ad, "closed");
    Post([ad] { ad->OnAdClosed.Raise(); });
}

bool AdsService::closeButtonShown() const { return view_ && view_->closeButtonShown(); }

glm::vec2 AdsService::closeButtonPoint() const { return view_ ? view_->closeButtonPoint() : glm::vec2(0.0f); }

float AdsService::showingFor() const { return view_ ? view_->elapsed() : 0.0f; }

void AdsService::RefreshBanner() {
    const std::shared_ptr<Ad> banner = banner_.lock();
    if (!banner || banner->state_ != Ad::State::Loaded) {
        strip_.Hide();
        return;
    }
    const auto& view = static_cast<const BannerView&>(*banner);
    strip_.Show(view.size(), view.unitId());
}

// Events posted by the first three steps go out in this same call. An ad shown from a handler gets
// its view after AdvanceShowing has run, so it first advances in the next frame.
void AdsService::BeginFrame() {
    AnswerDueLoads();
    AdvanceShowing();
    RefreshBanner();
    // Handlers may post more (a load from a closed handler): those wait for the next frame.
    for (const auto& event : std::exchange(events_, {})) event();
}

// Right after the recording of input: a tap on the close button is recorded like any other.
ENGINE_SUBSYSTEM(AdsService, 16);

}  // namespace engine::ads
