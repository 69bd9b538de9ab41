#pragma once

namespace engine::ads {

// The networks the ads SDK mediates to, called directly only for set-up. Each call goes to the
// event log (under "ads.videoNetwork", "ads.networkB", "ads.networkC"), which is all a
// stand-in can do with it.

/// The video-ads network: the player's consent travels as metadata.
struct VideoAdsNetwork {
    static void SetGdprConsentMetaData(bool consent);
};

/// Mediation network B.
struct MediationNetworkB {
    static void Initialize();
    static void SetHasUserConsent(bool consent);
    static void SetIsAgeRestrictedUser(bool restricted);
};

/// Mediation network C.
struct MediationNetworkC {
    static void UpdateConsentStatus(bool consent);
};

}  // namespace engine::ads
