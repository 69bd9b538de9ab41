#include "game/frontend/MainMenu.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/core/Constant.h"
#include "game/frontend/LoadingScreen.h"

namespace game {

void MainMenu::Play() {
    loadingScreen_ = LoadingScreen::Create();
    StartRoutine(LoadLevelWithDelay(1.0f));
}

engine::Routine MainMenu::LoadLevelWithDelay(float delay) {
    co_await engine::WaitSeconds{delay};
    const int index = engine::PlayerPrefs::GetInt(Constant::levelSelected, 1) + sceneOffset;
    if (loadingScreen_) loadingScreen_->SendMessage("LoadLevel", index);
}

void MainMenu::Reflect(engine::Reflection<MainMenu>& r) {
    r.Field("sceneOffset", &MainMenu::sceneOffset).Operation("Play", &MainMenu::Play);
}

}  // namespace game

using game::MainMenu;
ENGINE_REFLECT(MainMenu);
