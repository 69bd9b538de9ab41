#pragma once
#include <memory>

#include "engine/device/Haptics.h"

struct _SDL_Haptic;

namespace engine {

/// The first haptic device that can rumble (a phone's vibrator, a gamepad).
class SdlHaptics final : public Haptics {
public:
    /// Null when the machine has no such device.
    static std::unique_ptr<SdlHaptics> Open();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    bool Rumble(int milliseconds) override;

private:
    explicit SdlHaptics(_SDL_Haptic* haptic) : haptic_(haptic) {}
    _SDL_Haptic* haptic_;
};

}  // namespace engine
