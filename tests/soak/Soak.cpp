// The bot plays many levels in one process. After each scene load it prints what the engine
// holds; every load of a scene must hold what its first load held (resources and decoded sounds:
// once every scene has loaded), and resident memory after the last level stays within 5 % of
// after level 100. With `window` the frames are drawn offscreen too, and what the renderer holds
// on the GPU may never rise to twice what it held at any of the first two loads of every scene:
// copies a scene no longer uses are freed some frames later, so a load holds its own and part of
// the scene before it, as much as that scene happened to last; a leak of one copy per load soon
// passes the bound.
//   soak LEVELS [window]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/bot/AutoPlayer.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"

namespace {

struct Counts {
    size_t objects = 0, behaviours = 0, routines = 0, colliders = 0, bodies = 0, resources = 0, sounds = 0,
           openFiles = 0;
    engine::GpuObjects gpu;
    bool operator==(const Counts& o) const {
        return objects == o.objects && behaviours == o.behaviours && routines == o.routines &&
               colliders == o.colliders && bodies == o.bodies && resources == o.resources && sounds == o.sounds &&
               openFiles == o.openFiles;
    }
    std::string Text() const {
        char line[320];
        std::snprintf(line, sizeof line,
                      "objects %zu, behaviours %zu, routines %zu, colliders %zu, bodies %zu, resources %zu, sounds %zu, "
                      "open files %zu, GL textures %zu, buffers %zu, programs %zu",
                      objects, behaviours, routines, colliders, bodies, resources, sounds, openFiles, gpu.textures,
                      gpu.buffers, gpu.programs);
        return line;
    }
};

bool Above(const engine::GpuObjects& now, const engine::GpuObjects& ceiling) {
    return now.textures >= 2 * ceiling.textures || now.buffers >= 2 * ceiling.buffers ||
           now.programs >= 2 * ceiling.programs;
}

void Raise(engine::GpuObjects& ceiling, const engine::GpuObjects& now) {
    ceiling.textures = std::max(ceiling.textures, now.textures);
    ceiling.buffers = std::max(ceiling.buffers, now.buffers);
    ceiling.programs = std::max(ceiling.programs, now.programs);
}

size_t ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

Counts Count(engine::World& world) {
    Counts c;
    c.objects = world.objects().size();
    for (const auto& o : world.objects()) c.behaviours += o->components().size();
    c.routines = world.Routines().Count();
    c.colliders = world.Get<engine::PhysicsWorld>()->ColliderCount();
    c.bodies = world.Get<engine::PhysicsWorld>()->BodyCount();
    c.resources = world.Resources().LoadedCount();
    c.sounds = world.Get<engine::AudioSystem>()->preparedCount();
    c.gpu = world.Get<engine::RenderSystem>()->gpuObjects();
    for ([[maybe_unused]] const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) ++c.openFiles;
    return c;
}

// Counts at the first Update after each scene load: every Awake and Start of the scene has run.
struct LoadProbe : engine::Behaviour {
    int lastScene = -1;
    int loads = 0;
    std::map<int, Counts> first;
    std::map<int, int> visits;
    size_t scenesSeen = 0, soundsSeen = 0;
    engine::GpuObjects gpuCeiling;
    std::vector<std::string> problems;
    std::map<int, size_t> residentAtLevel;

    void Update() override {
        const int scene = engine::ActiveSceneIndex();
        if (scene == lastScene) return;
        lastScene = scene;
        Counts now = Count(engine::World::Current());
        const int won = engine::PlayerPrefs::GetInt(game::Constant::levelCompleted, 0);
        residentAtLevel[won] = ResidentKiB();
        std::printf("soak: load %d, scene %d, %d levels won: %s, resident %zu KiB\n", ++loads, scene, won,
                    now.Text().c_str(), ResidentKiB());
        const int visit = ++visits[scene];
        const bool everySceneSeen = visits.size() == size_t(engine::World::Current().Scenes().sceneCount());
        // The splash loads once; every other scene has loaded twice once the bot has been round
        // the levels twice.
        const bool everySceneTwice = everySceneSeen && std::all_of(visits.begin(), visits.end(), [](const auto& v) {
            return v.first == 0 || v.second >= 2;
        });
        if (!everySceneTwice || visit <= 2) {
            Raise(gpuCeiling, now.gpu);
        } else if (Above(now.gpu, gpuCeiling) && problems.size() < 10) {
            problems.push_back("load " + std::to_string(loads) + " of scene " + std::to_string(scene) + ": " +
                               now.Text() + "; twice what the GPU held at the first two loads of every scene");
        }
        // A sort level fills its heap with a random number of each kind: nothing to hold it to.
        if (game::GameHandler::instance && game::GameHandler::instance->levelType == game::LevelType::SortObjects) return;
        // A scene's first load may come before what lives across loads (the banner strip shown
        // once an ad loads) exists: each load is held to the scene's second.
        auto [it, isFirst] = first.try_emplace(scene, now);
        if (visit <= 2) {
            it->second = now;
            return;
        }
        Counts expected = it->second;
        // The first load of a scene may bring resources and sounds of its own; once all have
        // loaded, none.
        if (everySceneSeen) {
            if (scenesSeen == 0) scenesSeen = now.resources, soundsSeen = now.sounds;
            expected.resources = scenesSeen;
            expected.sounds = soundsSeen;
        } else {
            expected.resources = now.resources;
            expected.sounds = now.sounds;
        }
        if (!(now == expected) && problems.size() < 10)
            problems.push_back("load " + std::to_string(loads) + " of scene " + std::to_string(scene) + ": " +
                               now.Text() + "; the first load had " + expected.Text());
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int levels = argc > 1 ? std::atoi(argv[1]) : 2000;
    const bool windowed = argc > 2 && std::string(argv[2]) == "window";
    engine::LogCapture::SetEcho(false);  // the bot's own lines and ours are what matter
    if (windowed) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    engine::WorldOptions options;
    options.headless = !windowed;
    options.unattended = true;  // ads close by themselves, as nobody watches
    engine::World world(options);
    if (windowed) {
        if (const std::string error = world.Get<engine::RenderSystem>()->OpenWindow(540, 960, "soak", false);
            !error.empty()) {
            std::printf("soak: FAIL no window: %s\n", error.c_str());
            return 1;
        }
    }
    engine::SceneObject* probeObject = world.CreateObject("soak probe");
    world.DontDestroyOnLoad(probeObject);
    auto* probe = probeObject->AddComponent<LoadProbe>();
    if (!world.Scenes().LoadNow(0)) return 1;
    game::AutoPlayer bot(world, levels);
    const int played = bot.Run();
    engine::LogCapture::Clear();

    int status = played;
    for (const std::string& p : probe->problems) std::printf("soak: FAIL %s\n", p.c_str()), status = 1;
    const size_t base = probe->residentAtLevel.count(100) ? probe->residentAtLevel[100] : 0;
    const size_t last = probe->residentAtLevel.rbegin()->second;
    if (base > 0) {
        const double growth = double(last) / double(base) - 1.0;
        std::printf("soak: resident %zu KiB after level 100, %zu KiB after level %d (%+.1f %%)\n", base, last,
                    probe->residentAtLevel.rbegin()->first, 100.0 * growth);
        if (growth > 0.05) std::printf("soak: FAIL memory grew more than 5 %%\n"), status = 1;
    }
    std::printf("soak: %d scene loads, %s\n", probe->loads, status == 0 ? "counts equal on every load" : "failed");
    return status;
}
