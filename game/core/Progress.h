#pragma once
#include <string>

namespace game {

/// The stored progress arithmetic the level controllers share.
namespace Progress {

std::string LevelVariantKey(int level);

/// A player from before level variants moves every finished level to its second object set;
/// runs once.
void MigrateOldUserVariants();

/// Advances "LevelSelected", "LevelCompleted" and "PlayerCash" (+10) after a win, wrapping the
/// level number after the last level scene. `variantCount` > 0 also steps the played level's
/// variant; `playedVariant` is the variant that was on screen. Returns the new level number.
int AdvanceAfterWin(int levelSelected, int levelCompleted, int playedVariant, int variantCount, int sceneOffset,
                    int sceneCount);

}  // namespace Progress

}  // namespace game
