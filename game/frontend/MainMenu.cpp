#include "game/frontend/MainMenu.h"

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Progress.h"
#include "game/frontend/LoadingScreen.h"

namespace game {

void MainMenu::Play() {
    loadingScreen_ = LoadingScreen::Create();
    StartRoutine(LoadLevelWithDelay(1.0f));
}

engine::Routine MainMenu::LoadLevelWithDelay(float delay) {
    co_await engine::WaitSeconds{delay};
    const int index = Progress::SelectedLevel(sceneOffset, engine::SceneCount()) + sceneOffset;
    if (loadingScreen_) loadingScreen_->SendMessage("LoadLevel", index);
}

void MainMenu::Reflect(engine::Reflection<MainMenu>& r) {
    r.Field("sceneOffset", &MainMenu::sceneOffset).Operation("Play", &MainMenu::Play);
}

}  // namespace game

using game::MainMenu;
ENGINE_REFLECT(MainMenu);
