/*
 * Passes the calls made on ad objects to the current World's AdsService, which receives the ad
 * itself and, as a friend, can change its state. Interstitial and rewarded ads share one way of
 * showing and differ by kind. Creating an ad is logged here directly and needs no service.
 */
#include "engine/sdk/ads/Ad.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/ads/AdsService.h"

namespace engine::ads {
namespace {

// Gives null when there is no World or no service in it; callers then skip the call.
AdsService* Service() {
    AdsService* service = World::Exists() ? World::Current().Get<AdsService>() : nullptr;
    if (!service) LogError("ads: no ads service is running; the call is dropped");
    return service;
}

std::string KindText(Ad::Kind kind) {
    switch (kind) {
        case Ad::Kind::Banner: return "banner";
        case Ad::Kind::Interstitial: return "interstitial";
        case Ad::Kind::Rewarded: return "rewarded";
    }
    return "ad";
}

}  // namespace

Ad::Ad(Kind kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)) {
    EventLog::Append("ads", KindText(kind_) + ".create", {{"unit", unitId_}});
}

void Ad::LoadAd(const AdRequest& request) {
    if (AdsService* service = Service()) service->Load(*this, request);
}

void Ad::ShowAd() {
    if (AdsService* service = Service()) service->Show(*this);
}

void Ad::Destroy() {
    // Without a service the ad still ends up Destroyed, so IsLoaded turns false.
    if (AdsService* service = Service()) service->Destroy(*this);
    else state_ = State::Destroyed;
}

std::string Ad::ToString() const {
    // Indexed by Kind, so the order must match the enum: Rewarded is 2 and gives "RewardedAd".
    static const char* const names[] = {"BannerView", "InterstitialAd", "RewardedAd"};
    return std::string(names[int(kind_)]) + "(" + unitId_ + ")";
}

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : Ad(Kind::Banner, std::move(unitId)), size_(size), position_(position) {}

InterstitialAd::InterstitialAd(std::string unitId) : Ad(Kind::Interstitial, std::move(unitId)) {}

void InterstitialAd::Show() { ShowAd(); }

RewardedAd::RewardedAd(std::string unitId) : Ad(Kind::Rewarded, std::move(unitId)) {}

void RewardedAd::Show() { ShowAd(); }

}  // namespace engine::ads
