#include "game/core/Progress.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/Constant.h"

namespace game::Progress {

using engine::PlayerPrefs;

std::string LevelVariantKey(int level) { return Constant::levelVariant + std::to_string(level); }

int SelectedLevel(int sceneOffset, int sceneCount) {
    const int stored = PlayerPrefs::GetInt(Constant::levelSelected, 1);
    const int levels = sceneCount - 1 - sceneOffset;
    if (levels < 1) return stored;
    if (stored < 1) return 1;
    return (stored - 1) % levels + 1;
}

void MigrateOldUserVariants() {
    if (PlayerPrefs::GetInt(Constant::levelVariantOldUser, 0) != 0) return;
    const int selected = PlayerPrefs::GetInt(Constant::levelSelected, 1);
    if (selected < 2) return;
    for (int i = 1; i < selected; ++i) PlayerPrefs::SetInt(LevelVariantKey(i), 1);
    PlayerPrefs::SetInt(Constant::levelVariantOldUser, 1);
}

int AdvanceAfterWin(int levelSelected, int levelCompleted, int playedVariant, int variantCount, int sceneOffset,
                    int sceneCount) {
    if (variantCount > 0) {
        const std::string key = LevelVariantKey(levelSelected);
        const int stored = PlayerPrefs::GetInt(key, 0);
        PlayerPrefs::SetInt(key, stored < variantCount - 1 ? playedVariant + 1 : 0);
    }
    ++levelSelected;
    PlayerPrefs::SetInt(Constant::levelSelected, levelSelected);
    PlayerPrefs::SetInt(Constant::levelCompleted, levelCompleted + 1);
    PlayerPrefs::SetInt(Constant::playerCash, PlayerPrefs::GetInt(Constant::playerCash, 0) + 10);
    if (levelSelected + sceneOffset == sceneCount) {
        levelSelected = 1;
        PlayerPrefs::SetInt(Constant::levelSelected, 1);
    }
    return levelSelected;
}

}  // namespace game::Progress
