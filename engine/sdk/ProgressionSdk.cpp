/*
 * Writes level progress to the event log and remembers whether Initialize was called. Events are
 * logged whether or not that flag is set, and a reset registered with the World clears it.
 */
#include "engine/sdk/ProgressionSdk.h"

#include "engine/scene/World.h"
#include "engine/sdk/EventLog.h"

namespace engine {
namespace {

bool initialized = false;
const bool progression_reset [[maybe_unused]] = (World::AddStaticReset([] { initialized = false; }), true);

}  // namespace

void ProgressionSdk::Initialize() { initialized = true; }

bool ProgressionSdk::IsInitialized() { return initialized; }

void ProgressionSdk::NewProgressionEvent(Status status, const std::string& progression1,
                                         const std::string& progression2) {
    // Any status other than Start and Complete is written as Fail.
    const char* name = status == Status::Start ? "Start" : status == Status::Complete ? "Complete" : "Fail";
    EventLog::Append("progression", name, {{"progression1", progression1}, {"progression2", progression2}});
}

}  // namespace engine
