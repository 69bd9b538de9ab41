/*
 * Opens the platform's haptic device once, at construction, and forwards each rumble to it,
 * answering false when there is none.
 */
#include "engine/device/DeviceSystem.h"

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

namespace engine {

DeviceSystem::DeviceSystem(World& world) : haptics_(world.platform().OpenHaptics()) {}

DeviceSystem::~DeviceSystem() = default;

bool DeviceSystem::Rumble(int milliseconds) { return haptics_ && haptics_->Rumble(milliseconds); }

ENGINE_SUBSYSTEM(DeviceSystem, 70);

}  // namespace engine
