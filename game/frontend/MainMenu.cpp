/*
 * Runs a visit to the main page and starts the stored level. InitMainMenu counts the visit, works
 * out whether rating is possible and then picks between the rating pop-up and an interstitial, in
 * that order because each step uses the result of the one before. Play puts up the loading overlay
 * and hands it a scene index after a delay.
 */
#include "game/frontend/MainMenu.h"

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Constant.h"
#include "game/core/Progress.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/LoadingScreen.h"
#include "game/frontend/MainMenuCanvas.h"
#include "game/shop/PlayerSelection.h"

namespace game {

void MainMenu::InitMainMenu() {
    engine::PlayerPrefs::SetInt(Constant::enableCount, engine::PlayerPrefs::GetInt(Constant::enableCount, 0) + 1);
    CanRate();
    InitRatePopUp();
    if (AudioManager::am) AudioManager::am->PlayAudio(AudioManager::AudioClips::GamePlay);
}

void MainMenu::CanRate() {
    // Rating needs a stored page address; without one the button is dimmed to half and can't be
    // pressed.
    canRate = !engine::PlayerPrefs::GetString(Constant::rateURL, "").empty();
    if (!rateCanvasGroup) return;
    rateCanvasGroup->alpha = canRate ? 1.0f : 0.5f;
    rateCanvasGroup->interactable = canRate;
}

void MainMenu::InitRatePopUp() {
    // The member is the threshold and the constant is the key of the stored count. With the
    // default 3, visits 1 to 3 return here and visit 4 goes on.
    if (engine::PlayerPrefs::GetInt(Constant::enableCount, 0) <= enableCount) return;
    MainMenuCanvas* canvas = MainMenuCanvas::instance.get();
    if (IsGameRated() || !canRate) {
        if (canvas) canvas->ShowInterstitial();
    } else if (canvas && canvas->ratePanel) {
        canvas->ratePanel->SetActive(true);
    }
}

bool MainMenu::IsGameRated() const { return engine::PlayerPrefs::GetInt(Constant::rateGame, 0) == 1; }

void MainMenu::Play() {
    loadingScreen_ = LoadingScreen::Create();
    StartRoutine(LoadLevelWithDelay(1.0f));
}

engine::Routine MainMenu::LoadLevelWithDelay(float delay) {
    co_await engine::WaitSeconds{delay};
    // Read after the wait, so a level stored meanwhile counts. Level 0 with offset 1 gives scene
    // 1.
    const int index = Progress::SelectedLevel(sceneOffset, engine::SceneCount()) + sceneOffset;
    if (loadingScreen_) loadingScreen_->SendMessage("LoadLevel", index);
}

void MainMenu::EnablePlayer() {
    if (!playerSelection) return;
    // The general set-up of the characters comes before the stored one is enabled; index 0 is used
    // when none is stored.
    playerSelection->InitAllplayers();
    playerSelection->EnablePlayer(engine::PlayerPrefs::GetInt(Constant::playerSelected, 0));
}

void MainMenu::Reflect(engine::Reflection<MainMenu>& r) {
    r.Field("playerSelection", &MainMenu::playerSelection)
        .Field("enableCount", &MainMenu::enableCount)
        .Field("sceneOffset", &MainMenu::sceneOffset)
        .Field("rateCanvasGroup", &MainMenu::rateCanvasGroup)
        .Operation("Play", &MainMenu::Play)
        .Operation("EnablePlayer", &MainMenu::EnablePlayer);
}

}  // namespace game

using game::MainMenu;
ENGINE_REFLECT(MainMenu);
