#include "game/frontend/ProgressLabels.h"

#include <string>

#include "engine/scene/FieldCodecs.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"

namespace game {

void ProgressLabels::Start() {
    // Counts on past the last level scene, where the stored level number starts again at 1.
    if (levelText)
        levelText->text = "LEVEL " + std::to_string(engine::PlayerPrefs::GetInt(Constant::levelCompleted, 0) + 1);
}

void ProgressLabels::Reflect(engine::Reflection<ProgressLabels>& r) {
    r.Field("levelText", &ProgressLabels::levelText);
}

}  // namespace game

using game::ProgressLabels;
ENGINE_REFLECT(ProgressLabels);
