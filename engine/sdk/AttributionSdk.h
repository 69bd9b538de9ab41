#pragma once
#include <functional>
#include <string>

#include "engine/sdk/EventLog.h"

namespace engine {

/// Stand-in for the attribution SDK: cross-promotion impressions and click-throughs to another
/// app's store page, written to the event log on the channel "attribution".
struct AttributionSdk {
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    /// Receives the store link the SDK generated for a click-through.
    using LinkListener = std::function<void(const std::string& link)>;

    /// The SDK's own key for sub-parameter 1.
    static constexpr const char* kSub1 = "af_sub1";

    static void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                             const Parameters& parameters);
    /// Records the click-through and hands `listener` the promoted app's store link with the
    /// campaign and parameters added as query parameters, at the start of the next frame. Without
    /// an app id there is no store page: the click is logged and the listener is not called.
    static void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                      const Parameters& parameters, LinkListener listener);
    /// The store's page of `appId`, from the setting "storeAddress".
    static std::string StoreLink(const std::string& appId);
};

}  // namespace engine
