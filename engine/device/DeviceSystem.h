#pragma once
#include <memory>

#include "engine/scene/Subsystem.h"

namespace engine {

class Haptics;
class World;

/// The device services of a world: the platform's rumble device, if the machine has one.
class DeviceSystem final : public Subsystem {
public:
    explicit DeviceSystem(World& world);
    ~DeviceSystem() override;

    /// Whether `milliseconds` of rumble were started on a haptic device.
    bool Rumble(int milliseconds);

private:
    std::unique_ptr<Haptics> haptics_;
};

}  // namespace engine
