#pragma once
#include <string>

#include "engine/scene/Reflection.h"
#include "engine/sdk/EventLog.h"

namespace game {

/// Starts the social SDK (its object outlives scene changes) and sends its app events.
class SocialAnalytics : public engine::Behaviour {
public:
    void Awake() override;
    static void SocialInitCallback();

    /// One app event, no value to sum. Hand the SDK whatever happens to its start-up.
    static void LogAppEvent(const std::string& name, const engine::EventLog::Params& parameters);

    static void Reflect(engine::Reflection<SocialAnalytics>& r);
};

}  // namespace game
