/*
 * Everything but the version is read from or set on the current World, so those calls need one to
 * exist.
 */
#include "engine/device/Application.h"

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

namespace engine {

std::string Application::version() { return HIDEOUT_VERSION; }

bool Application::isEditor() { return World::Current().options().developerMode; }

const std::string& Application::persistentDataPath() { return World::Current().dataDir(); }

const std::string& Application::contentPath() { return World::Current().contentDir(); }

std::string Application::platform() { return World::Current().platform().name(); }

// This only raises a flag, so the caller carries on after it returns.
void Application::Quit() { World::Current().quitRequested = true; }

}  // namespace engine
