#include "engine/device/DeviceSystem.h"

#include "engine/backends/sdl/SdlHaptics.h"
#include "engine/scene/World.h"

namespace engine {

DeviceSystem::DeviceSystem(World& world) {
    if (!world.options().headless) haptics_ = SdlHaptics::Open();
}

DeviceSystem::~DeviceSystem() = default;

bool DeviceSystem::Rumble(int milliseconds) { return haptics_ && haptics_->Rumble(milliseconds); }

ENGINE_SUBSYSTEM(DeviceSystem, 70);

}  // namespace engine
