#include "game/analytics/SocialAnalytics.h"

#include "engine/scene/FieldCodecs.h"

namespace game {

void SocialAnalytics::LogAppEvent(const std::string& name, const engine::EventLog::Params& parameters) {
    engine::EventLog::Append("social", name, parameters);
}

void SocialAnalytics::Reflect(engine::Reflection<SocialAnalytics>&) {}

}  // namespace game

using game::SocialAnalytics;
ENGINE_REFLECT(SocialAnalytics);
