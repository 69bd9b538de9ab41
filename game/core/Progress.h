#pragma once
#include <string>

namespace game {

/// The stored progress arithmetic the level controllers share.
namespace Progress {

std::string LevelVariantKey(int level);

/// Stored "LevelSelected" as a level the build has, 1 … `sceneCount` − 1 − `sceneOffset`: below 1
/// is level 1, and past the last level the count starts again from 1 (a number kept from a build
/// with more levels). As stored when the build has no level scenes. Makes room for the tutorial first.
int SelectedLevel(int sceneOffset, int sceneCount);

/// A player from before the tutorial was the first level moves up one level, with the variants
/// of the levels played, and counts as past the tutorial. `levels` counts the tutorial.
void MakeRoomForTutorial(int levels);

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
