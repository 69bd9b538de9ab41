#include "game/frontend/MainMenuCanvas.h"

#include <string>

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"

namespace game {

void MainMenuCanvas::Awake() {
    instance = this;
    ShowCash();
}

void MainMenuCanvas::AdReward_Cash() {
    engine::PlayerPrefs::SetInt(Constant::playerCash, engine::PlayerPrefs::GetInt(Constant::playerCash, 0) + 200);
    ShowCash();
}

void MainMenuCanvas::ShowCash() {
    if (playerCash) playerCash->text = "$ " + std::to_string(engine::PlayerPrefs::GetInt(Constant::playerCash, 0));
}

void MainMenuCanvas::Reflect(engine::Reflection<MainMenuCanvas>& r) {
    r.Field("playerCash", &MainMenuCanvas::playerCash).Operation("AdReward_Cash", &MainMenuCanvas::AdReward_Cash);
}

namespace {
const bool resetShared = (engine::World::AddStaticReset([] { MainMenuCanvas::instance = nullptr; }), true);
}

}  // namespace game

using game::MainMenuCanvas;
ENGINE_REFLECT(MainMenuCanvas);
