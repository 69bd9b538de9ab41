#include "game/analytics/AnalyticsBootstrap.h"

#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "engine/sdk/EventLog.h"

namespace game {

void AnalyticsBootstrap::Start() {
    isAnalyticsInitialized = false;
    // The SDK's dependency check: its events go to the local event log, so it is usable when
    // that log can be written.
    const int status = engine::EventLog::Writable() ? 0 : 1;
    if (status == 0) {
        isAnalyticsInitialized = true;
        return;
    }
    engine::LogError("Event analytics: could not resolve its dependencies, status " + std::to_string(status));
}

void AnalyticsBootstrap::AnalyticsEvent(const std::string& name, const std::string& parameterName,
                                        const std::string& parameterValue) {
    if (!isAnalyticsInitialized) return;
    engine::EventLog::Append("event", name, {{parameterName, parameterValue}});
}

void AnalyticsBootstrap::Reflect(engine::Reflection<AnalyticsBootstrap>&) {}

namespace {
const bool resetShared [[maybe_unused]] =
    (engine::World::AddStaticReset([] { AnalyticsBootstrap::isAnalyticsInitialized = false; }), true);
}

}  // namespace game

using game::AnalyticsBootstrap;
ENGINE_REFLECT(AnalyticsBootstrap);
