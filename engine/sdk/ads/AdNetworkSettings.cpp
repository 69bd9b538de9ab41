/*
 * Builds the ad simulation's settings by starting from the defaults in the struct and replacing
 * them with the values found under the "ads." keys. Durations below 0 and unknown reward outcomes
 * are logged and leave the default in place, while the two messages are taken as they come.
 */
#include "engine/sdk/ads/AdNetworkSettings.h"

#include <algorithm>

#include "engine/device/Settings.h"
#include "engine/log/Log.h"

namespace engine::ads {
namespace {

float Seconds(const std::string& key, float fallback) {
    const float value = Settings::GetFloat(key, fallback);
    // Zero is accepted; a NaN fails this comparison and so gets the fallback too.
    if (value >= 0.0f) return value;
    LogError("setting '" + key + "': " + std::to_string(value) + " is below 0; using " + std::to_string(fallback));
    return fallback;
}

}  // namespace

AdNetworkSettings AdNetworkSettings::FromSettings() {
    AdNetworkSettings s;
    s.loadSeconds = Seconds("ads.loadSeconds", s.loadSeconds);
    const float fill = Settings::GetFloat("ads.fillRate", s.fillRate);
    // Both ends are allowed: 0 is kept, while 1.5 is reported and leaves the default.
    if (fill < 0.0f || fill > 1.0f)
        LogError("setting 'ads.fillRate': " + std::to_string(fill) + " is not between 0 and 1; using 1");
    else
        s.fillRate = fill;
    s.failureMessage = Settings::GetString("ads.failureMessage", s.failureMessage);
    s.showFailure = Settings::GetString("ads.showFailure", s.showFailure);
    const std::string outcome = Settings::GetString("ads.rewardOutcome", "earned");
    // The field already starts as Earned, so only the other outcome needs an assignment.
    if (outcome == "closedEarly") s.rewardOutcome = RewardOutcome::ClosedEarly;
    else if (outcome != "earned")
        LogError("setting 'ads.rewardOutcome': \"" + outcome + "\" is not earned or closedEarly; using earned");
    s.interstitialSeconds = Seconds("ads.interstitialSeconds", s.interstitialSeconds);
    s.rewardedSeconds = Seconds("ads.rewardedSeconds", s.rewardedSeconds);
    s.closeButtonSeconds = Seconds("ads.closeButtonSeconds", s.closeButtonSeconds);
    return s;
}

}  // namespace engine::ads
