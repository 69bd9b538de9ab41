/*
 * Keeps the stored level number, win count, cash and level variants in step. SelectedLevel is the
 * way to read the level number, because it first applies the tutorial shift and then fits the
 * number to the build. AdvanceAfterWin writes the results of a win, and two migrations, each
 * guarded by a stored flag, bring older saves up to date.
 */
#include "game/core/Progress.h"

#include <algorithm>

#include "engine/storage/PlayerPrefs.h"
#include "game/core/Constant.h"

namespace game::Progress {

using engine::PlayerPrefs;

std::string LevelVariantKey(int level) { return Constant::levelVariant + std::to_string(level); }

int SelectedLevel(int sceneOffset, int sceneCount) {
    // Every reader of the level number comes here, the menu before any level.
    MakeRoomForTutorial(sceneCount - 1 - sceneOffset);
    // Read only after the shift above, which may have raised it by one.
    const int stored = PlayerPrefs::GetInt(Constant::levelSelected, 1);
    const int levels = sceneCount - 1 - sceneOffset;
    if (levels < 1) return stored;
    if (stored < 1) return 1;
    // Going through zero-based numbers keeps the last level: with 10 levels, 10 stays 10, 11
    // becomes 1 and 23 becomes 3.
    return (stored - 1) % levels + 1;
}

void MakeRoomForTutorial(int levels) {
    // A new player meets the tutorial first and finishes it before any win; one who won without
    // it played a build that had none.
    if (PlayerPrefs::GetInt(Constant::levelCompleted, 0) == 0 || PlayerPrefs::GetInt(Constant::tutorial, 0) == 1)
        return;
    // Runs downward so that each value is copied before it is overwritten. With 4 levels, 3 goes
    // to 4, 2 to 3 and 1 to 2, and level 1 then starts at variant 0.
    for (int level = levels - 1; level >= 1; --level)
        PlayerPrefs::SetInt(LevelVariantKey(level + 1), PlayerPrefs::GetInt(LevelVariantKey(level), 0));
    PlayerPrefs::SetInt(LevelVariantKey(1), 0);
    const int selected = PlayerPrefs::GetInt(Constant::levelSelected, 1);
    PlayerPrefs::SetInt(Constant::levelSelected, std::max(selected, 1) + 1);
    PlayerPrefs::SetInt(Constant::tutorial, 1);  // past the tutorial: this runs once
}

void MigrateOldUserVariants() {
    if (PlayerPrefs::GetInt(Constant::levelVariantOldUser, 0) != 0) return;
    const int selected = PlayerPrefs::GetInt(Constant::levelSelected, 1);
    // Nobody to migrate yet: the flag stays unset, so a later call checks again.
    if (selected < 2) return;
    // The selected level itself is unfinished and keeps its variant: with 4 selected, levels 1 to
    // 3 get variant 1.
    for (int i = 1; i < selected; ++i) PlayerPrefs::SetInt(LevelVariantKey(i), 1);
    PlayerPrefs::SetInt(Constant::levelVariantOldUser, 1);
}

int AdvanceAfterWin(int levelSelected, int levelCompleted, int playedVariant, int variantCount, int sceneOffset,
                    int sceneCount) {
    if (variantCount > 0) {
        const std::string key = LevelVariantKey(levelSelected);
        const int stored = PlayerPrefs::GetInt(key, 0);
        // With 3 variants, a stored 1 moves on to the played variant plus one, and a stored 2 goes
        // back to 0.
        PlayerPrefs::SetInt(key, stored < variantCount - 1 ? playedVariant + 1 : 0);
    }
    ++levelSelected;
    PlayerPrefs::SetInt(Constant::levelSelected, levelSelected);
    PlayerPrefs::SetInt(Constant::levelCompleted, levelCompleted + 1);
    PlayerPrefs::SetInt(Constant::playerCash, PlayerPrefs::GetInt(Constant::playerCash, 0) + 10);
    // With offset 1 and 12 scenes there are 10 levels: winning level 10 gives 11, and 11 + 1
    // equals 12, so the count returns to 1.
    if (levelSelected + sceneOffset == sceneCount) {
        levelSelected = 1;
        PlayerPrefs::SetInt(Constant::levelSelected, 1);
    }
    return levelSelected;
}

}  // namespace game::Progress
