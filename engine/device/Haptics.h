#pragma once

namespace engine {

/// A device that can rumble (a phone's vibrator, a gamepad).
class Haptics {
public:
    virtual ~Haptics() = default;
    /// Full-strength rumble for `milliseconds`; false if the device refused.
    virtual bool Rumble(int milliseconds) = 0;
};

}  // namespace engine
