/*
 * Records cross-promotion impressions and store visits in the event log, and builds the store link
 * for a visit. AttributeAndOpenStore opens nothing itself: it posts the finished link to the
 * listener through SdkCallbacks. With an empty app id the event is still logged, but the listener
 * isn't called.
 */
#include "engine/sdk/AttributionSdk.h"

#include "engine/device/Settings.h"
#include "engine/log/Log.h"
#include "engine/net/Url.h"
#include "engine/sdk/SdkCallbacks.h"

namespace engine {
namespace {

EventLog::Params Logged(const std::string& appId, const std::string& campaign,
                        const AttributionSdk::Parameters& parameters) {
    EventLog::Params params{{"appId", appId}, {"campaign", campaign}};
    for (const auto& [key, value] : parameters) params.emplace_back(key, value);
    return params;
}

}  // namespace

std::string AttributionSdk::StoreLink(const std::string& appId) {
    return Settings::GetString("storeAddress", "https://play.google.com/") + "store/apps/details?id=" +
           PercentEncode(appId);
}

void AttributionSdk::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                                  const Parameters& parameters) {
    EventLog::Append("attribution", "CrossPromotionImpression", Logged(appId, campaign, parameters));
}

void AttributionSdk::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                           const Parameters& parameters, LinkListener listener) {
    EventLog::Append("attribution", "AttributeAndOpenStore", Logged(appId, campaign, parameters));
    if (appId.empty()) {
        Log("attribution: no app id, no store page to open");
        return;
    }
    std::string link = StoreLink(appId) + "&c=" + PercentEncode(campaign);
    // Keys and values are encoded so that an '&' or '=' inside them can't split the query: key a
    // with value b&c adds &a=b%26c.
    for (const auto& [key, value] : parameters) link += "&" + PercentEncode(key) + "=" + PercentEncode(value);
    // The closure owns both the link and the listener, so it doesn't depend on this call's locals
    // when it runs.
    SdkCallbacks::Post([link, listener = std::move(listener)] { listener(link); });
}

}  // namespace engine
