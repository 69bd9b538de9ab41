#pragma once
#include <memory>

struct _SDL_Haptic;

namespace engine {

/// The first haptic device that can rumble (a phone's vibrator, a gamepad).
class SdlHaptics {
public:
    /// Null when the machine has no such device.
    static std::unique_ptr<SdlHaptics> Open();
    ~SdlHaptics();
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    /// Full-strength rumble for `milliseconds`; false if the device refused.
    bool Rumble(int milliseconds);

private:
    explicit SdlHaptics(_SDL_Haptic* haptic) : haptic_(haptic) {}
    _SDL_Haptic* haptic_;
};

}  // namespace engine
