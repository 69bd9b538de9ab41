// What a World runs on, made before its first object: the platform and its folders, the settings,
// the per-world statics and the engine services.
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/device/Settings.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/platform/DefaultContentFolder.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// A function-local static is built on first use, so AddStaticReset and, likewise,
// RegisterSubsystem can be called from static initializers elsewhere, whatever order those run in.
std::vector<std::function<void()>>& StaticResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

// Sorted by order; factories with the same order stay in the sequence they were registered.
std::multimap<int, SubsystemFactory>& SubsystemFactories() {
    static std::multimap<int, SubsystemFactory> factories;
    return factories;
}

std::string MakeTempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hideout-data-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so pattern is the folder's path
    // afterwards. On failure the result is empty.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

bool RegisterSubsystem(int order, SubsystemFactory factory) {
    SubsystemFactories().emplace(order, std::move(factory));
    return true;
}

void World::AddStaticReset(std::function<void()> reset) { StaticResets().push_back(std::move(reset)); }

void World::Bootstrap() {
    if (!options_.platform) {
        if (options_.contentDir.empty()) options_.contentDir = DefaultContentFolder();
        options_.platform = MakePlatform(options_.headless, options_.contentDir);
    } else if (options_.contentDir.empty()) {
        options_.contentDir = options_.platform->content().where();
    }
    if (options_.dataDir.empty()) {
        options_.dataDir = MakeTempDataDir();
        ownsDataDir_ = true;
    }
    Settings::Load(Content(), "settings.json", options_.settings);
    // The settings can switch developer mode on but not off: an option of true wins over a setting
    // of false.
    options_.developerMode = options_.developerMode || Settings::GetBool("developerMode", false);

    Screen::Reset(options_.screenWidth, options_.screenHeight);
    Time::Reset();
    for (auto& reset : StaticResets()) reset();

    prefs_ = std::make_unique<PrefStore>(PrefsPathIn(options_.dataDir));
    if (prefs_->GetAccess() == PrefStore::Access::InUse)
        LogError("another copy of " + Settings::GetString("gameName", "the game") + " is using this data folder (" +
                 options_.dataDir + ")");
    resources_ = std::make_unique<ResourceCache>(Content());
    scenes_ = std::make_unique<SceneManager>(*this);
    // Subsystems come last, so a factory can already use the world's prefs, resources and scenes.
    // Their sequence here is also the order of the BeginFrame, FixedStep, Render and EndFrame
    // calls.
    for (auto& [order, factory] : SubsystemFactories()) {
        auto s = factory(*this);
        Subsystem& ref = *s;
        // typeid of the reference gives the concrete class, so Get finds a subsystem by that exact
        // type, not by a base class.
        subsystemsByType_[std::type_index(typeid(ref))] = s.get();
        subsystems_.push_back(std::move(s));
    }
}

}  // namespace engine
