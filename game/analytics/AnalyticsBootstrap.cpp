/*
 * Holds named analytics events behind one shared flag: Start runs the SDK's asynchronous
 * dependency check, and its callback raises the flag on status 0.
 */
#include "game/analytics/AnalyticsBootstrap.h"

#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "engine/sdk/EventAnalyticsSdk.h"

namespace game {

void AnalyticsBootstrap::Start() {
    isAnalyticsInitialized = false;
    // The callback captures nothing and writes only a static, so it does not depend on this object
    // still existing.
    engine::EventAnalyticsSdk::CheckAndFixDependenciesAsync([](int status) {
        if (status == 0) {
            isAnalyticsInitialized = true;
            return;
        }
        engine::LogError("Could not resolve all event analytics dependencies: " +
                         engine::EventAnalyticsSdk::StatusText(status));
    });
}

void AnalyticsBootstrap::AnalyticsEvent(const std::string& name, const std::string& parameterName,
                                        const std::string& parameterValue) {
    if (!isAnalyticsInitialized) return;
    engine::EventAnalyticsSdk::LogEvent(name, parameterName, parameterValue);
}

void AnalyticsBootstrap::Reflect(engine::Reflection<AnalyticsBootstrap>&) {}

namespace {
// The comma expression registers the reset during static initialisation; a static flag would
// otherwise keep its value across world resets.
const bool resetShared [[maybe_unused]] =
    (engine::World::AddStaticReset([] { AnalyticsBootstrap::isAnalyticsInitialized = false; }), true);
}

}  // namespace game

using game::AnalyticsBootstrap;
ENGINE_REFLECT(AnalyticsBootstrap);
