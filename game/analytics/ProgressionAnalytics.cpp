/*
 * Writes progression events to the engine's event log. The initialized flag is not consulted here,
 * so gating is up to the caller.
 */
#include "game/analytics/ProgressionAnalytics.h"

#include "engine/scene/World.h"
#include "engine/sdk/EventLog.h"

namespace game {

void ProgressionAnalytics::NewProgressionEvent(Status status, const std::string& progression1,
                                               const std::string& progression2) {
    // Any status other than Start or Complete is logged as "Fail".
    const char* name = status == Status::Start ? "Start" : status == Status::Complete ? "Complete" : "Fail";
    engine::EventLog::Append("progression", name, {{"progression1", progression1}, {"progression2", progression2}});
}

namespace {
const bool resetShared [[maybe_unused]] =
    (engine::World::AddStaticReset([] { ProgressionAnalytics::initialized = false; }), true);
}

}  // namespace game
