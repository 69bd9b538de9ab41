#pragma once
#include <string>

#include "engine/scene/Reflection.h"
#include "engine/sdk/EventLog.h"

namespace game {

/// The social SDK's side of the game: app events with a small map of parameters.
class SocialAnalytics : public engine::Behaviour {
public:
    /// One app event; no value to sum.
    static void LogAppEvent(const std::string& name, const engine::EventLog::Params& parameters);

    static void Reflect(engine::Reflection<SocialAnalytics>& r);
};

}  // namespace game
