#pragma once
#include "engine/scene/Reflection.h"

namespace engine {
class Image;
}

namespace game {

/// The sound and vibration toggles of a settings panel; applies the stored sound choice.
/// Each icon's first child is its "off" marker.
class GameSettings : public engine::Behaviour {
public:
    engine::Ref<engine::Image> vibrationIcon;
    engine::Ref<engine::Image> soundIcon;

    void Start() override;

    void InitSettings();
    void initSound();
    void InitSoundUI();
    void InitVibrationUI();
    void soundStatus();
    void VibrationToggle();

    static void Reflect(engine::Reflection<GameSettings>& r);
};

}  // namespace game
