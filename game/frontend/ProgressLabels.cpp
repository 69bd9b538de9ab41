#include "game/frontend/ProgressLabels.h"

#include <string>

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/Progress.h"
#include "game/frontend/SceneList.h"

namespace game {

void ProgressLabels::Start() {
    // The level that Play loads.
    if (levelText)
        levelText->text = "LEVEL " + std::to_string(Progress::SelectedLevel(kMainMenuScene, engine::SceneCount()));
    if (cashText) cashText->text = "$ " + std::to_string(engine::PlayerPrefs::GetInt(Constant::playerCash, 0));
}

void ProgressLabels::Reflect(engine::Reflection<ProgressLabels>& r) {
    r.Field("levelText", &ProgressLabels::levelText).Field("cashText", &ProgressLabels::cashText);
}

}  // namespace game

using game::ProgressLabels;
ENGINE_REFLECT(ProgressLabels);
