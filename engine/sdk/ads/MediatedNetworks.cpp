/*
 * Turns each set-up or consent call into one event log entry and keeps no state of its own, so no
 * call depends on an earlier one and a repeated call is simply logged again.
 */
#include "engine/sdk/ads/MediatedNetworks.h"

#include "engine/sdk/EventLog.h"

namespace engine::ads {

void VideoAdsNetwork::SetGdprConsentMetaData(bool consent) {
    EventLog::Append("ads.videoNetwork", "gdpr.consent", {{"value", consent}});
}

void MediationNetworkB::Initialize() { EventLog::Append("ads.networkB", "initialize"); }

void MediationNetworkB::SetHasUserConsent(bool consent) {
    EventLog::Append("ads.networkB", "hasUserConsent", {{"value", consent}});
}

void MediationNetworkB::SetIsAgeRestrictedUser(bool restricted) {
    EventLog::Append("ads.networkB", "isAgeRestrictedUser", {{"value", restricted}});
}

void MediationNetworkC::UpdateConsentStatus(bool consent) {
    EventLog::Append("ads.networkC", "consent", {{"value", consent}});
}

}  // namespace engine::ads
