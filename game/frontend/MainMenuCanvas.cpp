/*
 * Connects the main menu's buttons to its pages, pop-ups, links and ads. Awake publishes the
 * shared instance and shows the stored cash; Start then runs the main page's visit, which may call
 * back through that instance to open the rating panel or show an interstitial. Most handlers play
 * the click sound and switch panels on or off. Cash and the rated flag live in PlayerPrefs, so
 * labels are refreshed from there after a change.
 */
#include "game/frontend/MainMenuCanvas.h"

#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/Constant.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/MainMenu.h"
#include "game/frontend/ModeSelection.h"

namespace game {

void MainMenuCanvas::Awake() {
    // Set in Awake because InitMainMenu, called from Start, looks the canvas up through it.
    instance = this;
    ShowCash();
}

void MainMenuCanvas::Start() {
    if (!mainMenu) return;
    // mainMenu is the page's scene object; the behaviour is looked up on it, and without one the
    // visit is skipped.
    if (MainMenu* page = mainMenu->GetComponent<MainMenu>()) {
        page->InitMainMenu();
        page->EnablePlayer();
    }
}

void MainMenuCanvas::SettingsToggle() {
    ButtonOnClickAudio();
    if (settingsPanel) settingsPanel->SetActive(!settingsPanel->activeSelf());
}

void MainMenuCanvas::Settings() {
    if (settingsPanel) settingsPanel->SetActive(!settingsPanel->activeSelf());
    ButtonOnClickAudio();
}

void MainMenuCanvas::Play() {
    ButtonOnClickAudio();
    // No level is loaded here; that is done by MainMenu::Play.
    if (mainMenu) mainMenu->SetActive(false);
    if (playerSelection) playerSelection->SetActive(true);
}

void MainMenuCanvas::RateUs(int index) {
    ButtonOnClickAudio();
    // index is a count, not a position: 3 colours buttons 0, 1 and 2. The size check keeps a
    // larger count within the list, and empty entries are skipped.
    for (int i = 0; i < index && i < int(rateButtons.size()); ++i) {
        if (!rateButtons[i]) continue;
        if (auto* image = rateButtons[i]->gameObject().GetComponent<engine::Image>()) image->color = rateBtnColor;
    }
    // The routine isn't told the star count, so every rating opens the same page.
    StartRoutine(Rate());
}

engine::Routine MainMenuCanvas::Rate() {
    co_await engine::WaitSeconds{1.0f};  // the coloured stars show first
    if (ratePanel) ratePanel->SetActive(false);
    engine::Device::OpenURL(engine::PlayerPrefs::GetString(Constant::rateURL, ""));
    // From now on IsGameRated is true, and later visits past the threshold get an interstitial in
    // place of the pop-up.
    engine::PlayerPrefs::SetInt(Constant::rateGame, 1);
}

// Unlike the star version, this opens the page at once and leaves the rating panel as it is.
void MainMenuCanvas::RateUs() {
    ButtonOnClickAudio();
    engine::Device::OpenURL(engine::PlayerPrefs::GetString(Constant::rateURL, ""));
    engine::PlayerPrefs::SetInt(Constant::rateGame, 1);
}

void MainMenuCanvas::CloseRatePanel() {
    ButtonOnClickAudio();
    if (ratePanel) ratePanel->SetActive(false);
}

void MainMenuCanvas::PrivacyPolicy() {
    ButtonOnClickAudio();
    engine::Device::OpenURL(Constant::m_PrivacyPolicy());
}

void MainMenuCanvas::SocialLike() {
    ButtonOnClickAudio();
    engine::Device::OpenURL(Constant::m_SocialLike());
}

// The locked marker is hidden for this environment and shown for the second, even when no mode
// selection is set.
void MainMenuCanvas::Env1Button() {
    if (modeSelection) modeSelection->Modemanager(ModeSelection::ModeType::EnvOne);
    if (lockedMode) lockedMode->SetActive(false);
}

void MainMenuCanvas::Env2Button() {
    if (modeSelection) modeSelection->Modemanager(ModeSelection::ModeType::EnvTwo);
    if (lockedMode) lockedMode->SetActive(true);
}

void MainMenuCanvas::ButtonOnClickAudio() {
    // The manager may be absent, in which case the press is silent.
    if (AudioManager::am) AudioManager::am->PlayAudio(AudioManager::AudioClips::Button);
}

void MainMenuCanvas::UpdatePlayerCash(const std::string& cash) {
    // Changes only the label; the stored amount is untouched.
    if (playerCash) playerCash->text = "$ " + cash;
}

void MainMenuCanvas::AdReward_Cash() {
    // Adds to the stored amount, so 350 becomes 550 and a missing key gives 200. It is written
    // before ShowCash, which reads it back.
    engine::PlayerPrefs::SetInt(Constant::playerCash, engine::PlayerPrefs::GetInt(Constant::playerCash, 0) + 200);
    ShowCash();
}

void MainMenuCanvas::ShowCash() { UpdatePlayerCash(std::to_string(engine::PlayerPrefs::GetInt(Constant::playerCash, 0))); }

void MainMenuCanvas::ShowInterstitial() {
    // Without an ads manager the request is logged and dropped, so the menu works on without ads.
    if (!AdsManager::instance) {
        engine::Log("Adsmanager is Null");
        return;
    }
    AdsManager::instance->ShowInterstitial();
}

void MainMenuCanvas::ShowRewardedVideo() {
    if (!AdsManager::instance) {
        engine::Log("Adsmanager is Null");
        return;
    }
    AdsManager::instance->ShowRewardedVideo();
}

void MainMenuCanvas::Reflect(engine::Reflection<MainMenuCanvas>& r) {
    // RateUs is overloaded, so each registration below casts to the signature it means, and the
    // star version gets the separate name RateStar.
    r.Field("settingsPanel", &MainMenuCanvas::settingsPanel)
        .Field("mainMenu", &MainMenuCanvas::mainMenu)
        .Field("playerSelection", &MainMenuCanvas::playerSelection)
        .Field("ratePanel", &MainMenuCanvas::ratePanel)
        .Field("watchVideo", &MainMenuCanvas::watchVideo)
        .Field("lockedMode", &MainMenuCanvas::lockedMode)
        .Field("playerCash", &MainMenuCanvas::playerCash)
        .Field("env1btn", &MainMenuCanvas::env1btn)
        .Field("env2btn", &MainMenuCanvas::env2btn)
        .Field("rateButtons", &MainMenuCanvas::rateButtons)
        .Field("playButton", &MainMenuCanvas::playButton)
        .Field("modeSelection", &MainMenuCanvas::modeSelection)
        .Field("rateBtnColor", &MainMenuCanvas::rateBtnColor)
        .Operation("SettingsToggle", &MainMenuCanvas::SettingsToggle)
        .Operation("Settings", &MainMenuCanvas::Settings)
        .Operation("Play", &MainMenuCanvas::Play)
        .Operation("RateStar", static_cast<void (MainMenuCanvas::*)(int)>(&MainMenuCanvas::RateUs))
        .Operation("RateUs", static_cast<void (MainMenuCanvas::*)()>(&MainMenuCanvas::RateUs))
        .Operation("CloseRatePanel", &MainMenuCanvas::CloseRatePanel)
        .Operation("PrivacyPolicy", &MainMenuCanvas::PrivacyPolicy)
        .Operation("SocialLike", &MainMenuCanvas::SocialLike)
        .Operation("Env1Button", &MainMenuCanvas::Env1Button)
        .Operation("Env2Button", &MainMenuCanvas::Env2Button)
        .Operation("ButtonOnClickAudio", &MainMenuCanvas::ButtonOnClickAudio)
        .Operation("AdReward_Cash", &MainMenuCanvas::AdReward_Cash)
        .Operation("ShowInterstitial", &MainMenuCanvas::ShowInterstitial)
        .Operation("ShowRewardedVideo", &MainMenuCanvas::ShowRewardedVideo);
}

namespace {
// Registered during static initialisation so that a static reset also clears the shared instance.
const bool resetShared = (engine::World::AddStaticReset([] { MainMenuCanvas::instance = nullptr; }), true);
}

}  // namespace game

using game::MainMenuCanvas;
ENGINE_REFLECT(MainMenuCanvas);
