/*
 * Keeps the sound and vibration choices in PlayerPrefs as 0 or 1 and mirrors them in two icons.
 * Each toggle writes the new value first, and the refresh methods then read it back, so no copy is
 * held in the object. Sound is also applied to the global listener volume.
 */
#include "game/frontend/GameSettings.h"

#include "engine/audio/AudioListener.h"
#include "engine/device/Device.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/core/Constant.h"

namespace game {

namespace {

constexpr int kVibrationMilliseconds = 100;

// Full alpha while the setting is on; dimmed with the off marker shown while it is off.
void ShowSetting(engine::Image* icon, int stored) {
    // A panel may lack either icon; the setting itself still works.
    if (!icon) return;
    const bool off = stored == 0;
    // 128 / 255 is about 0.5, so an off icon is half transparent; its colour channels are left
    // alone.
    icon->color.a = off ? 128.0f / 255.0f : 1.0f;
    const auto& children = icon->transform().children();
    if (!children.empty()) children.front()->gameObject().SetActive(off);
}

}  // namespace

void GameSettings::Start() { InitSettings(); }

void GameSettings::InitSettings() {
    initSound();
    InitSoundUI();
    InitVibrationUI();
}

void GameSettings::initSound() {
    // The stored number is used directly as the volume: 0 mutes, 1 is full, and a missing key
    // counts as 1.
    engine::AudioListener::volume = float(engine::PlayerPrefs::GetInt(Constant::SoundVolume, 1));
}

void GameSettings::InitSoundUI() { ShowSetting(soundIcon, engine::PlayerPrefs::GetInt(Constant::SoundVolume, 1)); }

void GameSettings::InitVibrationUI() {
    ShowSetting(vibrationIcon, engine::PlayerPrefs::GetInt(Constant::Vibration, 1));
}

void GameSettings::soundStatus() {
    // With nothing stored the value reads as 1, so the first press turns the sound off.
    engine::PlayerPrefs::SetInt(Constant::SoundVolume, engine::PlayerPrefs::GetInt(Constant::SoundVolume, 1) == 0 ? 1 : 0);
    InitSoundUI();
    initSound();
}

void GameSettings::VibrationToggle() {
    if (engine::PlayerPrefs::GetInt(Constant::Vibration, 1) != 0) {
        engine::PlayerPrefs::SetInt(Constant::Vibration, 0);
    } else {
        engine::PlayerPrefs::SetInt(Constant::Vibration, 1);
        // Vibrates only on switching on, which lets the player feel the new setting.
        engine::Device::Vibrate(kVibrationMilliseconds);
    }
    InitVibrationUI();
}

void GameSettings::Reflect(engine::Reflection<GameSettings>& r) {
    r.Field("vibrationIcon", &GameSettings::vibrationIcon)
        .Field("soundIcon", &GameSettings::soundIcon)
        .Operation("InitSettings", &GameSettings::InitSettings)
        .Operation("soundStatus", &GameSettings::soundStatus)
        .Operation("VibrationToggle", &GameSettings::VibrationToggle);
}

}  // namespace game

using game::GameSettings;
ENGINE_REFLECT(GameSettings);
