#pragma once
#include <string>

namespace engine::ads {

/// How the simulated ad network behaves. Read from the settings ("ads.*" in content/settings.json,
/// `--set ads.fillRate=0`, HIDEOUT_ADS_FILLRATE=0) when a World starts; tests change the fields.
struct AdNetworkSettings {
    enum class RewardOutcome { Earned, ClosedEarly };

    /// Seconds from a load request to its answer.
    float loadSeconds = 1.0f;
    /// Share of loads that get an ad, 0 to 1; the others fail with `failureMessage`.
    float fillRate = 1.0f;
    std::string failureMessage = "No fill";
    /// When not empty, every show fails with this message.
    std::string showFailure;
    /// How a showing without a person in front of it ends (headless): watched to the end, or
    /// closed as soon as its close button shows.
    RewardOutcome rewardOutcome = RewardOutcome::Earned;
    float interstitialSeconds = 5.0f;
    float rewardedSeconds = 10.0f;
    /// How long a full-screen ad shows before its close button appears.
    float closeButtonSeconds = 2.0f;

    /// The settings as the World's settings give them; a value that does not fit is reported and
    /// the default kept.
    static AdNetworkSettings FromSettings();
};

}  // namespace engine::ads
