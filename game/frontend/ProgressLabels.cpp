#include "game/frontend/ProgressLabels.h"

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"

namespace game {

void ProgressLabels::Start() {
    if (levelText) levelText->text = "LEVEL " + std::to_string(engine::PlayerPrefs::GetInt(Constant::levelSelected, 1));
    if (cashText) cashText->text = "$ " + std::to_string(engine::PlayerPrefs::GetInt(Constant::playerCash, 0));
}

void ProgressLabels::Reflect(engine::Reflection<ProgressLabels>& r) {
    r.Field("levelText", &ProgressLabels::levelText).Field("cashText", &ProgressLabels::cashText);
}

}  // namespace game

using game::ProgressLabels;
ENGINE_REFLECT(ProgressLabels);
