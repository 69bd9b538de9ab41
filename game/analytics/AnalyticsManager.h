#pragma once
#include "engine/scene/Reflection.h"

namespace game {

/// Starts the progression analytics SDK, and sends the level reports that every level
/// controller sends the same way (progression and named events; each controller sends its own
/// social event). `level` is the level number reported: completed levels + 1 at start and fail,
/// the new completed count at completion.
class AnalyticsManager : public engine::Behaviour {
public:
    void Start() override;

    static void LevelStarted(int level);
    static void LevelCompleted(int level);
    static void LevelFailed(int level);

    static void Reflect(engine::Reflection<AnalyticsManager>& r);
};

}  // namespace game
