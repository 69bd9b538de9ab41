#pragma once
#include <memory>

#include "engine/scene/Subsystem.h"

namespace engine {

class SdlHaptics;
class World;

/// The device services of a world with a window: the rumble device, if the machine has one.
class DeviceSystem final : public Subsystem {
public:
    explicit DeviceSystem(World& world);
    ~DeviceSystem() override;

    /// Whether `milliseconds` of rumble were started on a haptic device.
    bool Rumble(int milliseconds);

private:
    std::unique_ptr<SdlHaptics> haptics_;
};

}  // namespace engine
