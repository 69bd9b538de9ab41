/*
 * Reports each level event through two SDKs with separate gates: IsInitialized for progression and
 * AnalyticsBootstrap's flag for named events. One report can therefore be dropped while the other
 * goes out.
 */
#include "game/analytics/AnalyticsManager.h"

#include "engine/device/Application.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/sdk/ProgressionSdk.h"
#include "game/analytics/AnalyticsBootstrap.h"

namespace game {
namespace {

using Status = engine::ProgressionSdk::Status;

// The app version is the first progression text and the level the second. Events before
// initialisation are dropped, not queued.
void Progression(Status status, int level) {
    if (engine::ProgressionSdk::IsInitialized())
        engine::ProgressionSdk::NewProgressionEvent(status, engine::Application::version(), std::to_string(level));
}

}  // namespace

void AnalyticsManager::Start() { engine::ProgressionSdk::Initialize(); }

void AnalyticsManager::LevelStarted(int level) {
    Progression(Status::Start, level);
    AnalyticsBootstrap::AnalyticsEvent("LevelPlaying", "EventlevelStart", std::to_string(level));
}

// Completion and failure share the event name "LevelEnded"; only the parameter name tells them
// apart.
void AnalyticsManager::LevelCompleted(int level) {
    Progression(Status::Complete, level);
    AnalyticsBootstrap::AnalyticsEvent("LevelEnded", "EventLevelCompleted", std::to_string(level));
}

void AnalyticsManager::LevelFailed(int level) {
    Progression(Status::Fail, level);
    AnalyticsBootstrap::AnalyticsEvent("LevelEnded", "EventLevelFailed", std::to_string(level));
}

void AnalyticsManager::Reflect(engine::Reflection<AnalyticsManager>&) {}

}  // namespace game

using game::AnalyticsManager;
ENGINE_REFLECT(AnalyticsManager);
