#pragma once
#include <string>

namespace game {

/// The level scene lacks an object that play reaches for: one error line naming the scene and
/// `what`, the first time only. The same miss met again in the same level stays quiet.
void ReportMissing(const std::string& what);

/// A new level scene has begun: its misses are reported afresh.
void ForgetReportedMisses();

/// "scene 2 (scenes/level1.json)", or what stands for a scene that is not in the scene list.
std::string ActiveSceneName();

}  // namespace game
