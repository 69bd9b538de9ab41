// The player: a window (or headless), the scene list from scene 0, and the bot.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/UnsavedReport.h"
#include "game/bot/AutoPlayer.h"

namespace {

struct Flags {
    bool headless = false;
    bool dev = false;
    int scene = 0;
    std::string dataDir;
    int width = 540, height = 960;
    std::string screenshot;
    int frames = 60;
    std::optional<int> autoplay;  // levels to play; 0 means every level scene once
    float seconds = 5.0f;
    std::map<std::string, std::string> settings;
};

void Usage() {
    std::puts(
        "usage: hideout [--headless] [--scene N] [--data-dir DIR] [--size WxH] [--dev]\n"
        "               [--screenshot FILE --frames N] [--autoplay N|all] [--seconds S] [--set key=value]");
}

std::optional<Flags> Parse(int argc, char** argv) {
    Flags f;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "hideout: %s needs a value\n", a.c_str());
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        auto number = [&](int& out) {
            auto v = next();
            if (!v) return false;
            char* end = nullptr;
            const long n = std::strtol(v->c_str(), &end, 10);
            if (*end || n < 0) {
                std::fprintf(stderr, "hideout: %s expects a whole number, not \"%s\"\n", a.c_str(), v->c_str());
                return false;
            }
            out = int(n);
            return true;
        };
        if (a == "--headless") f.headless = true;
        else if (a == "--dev") f.dev = true;
        else if (a == "--scene") { if (!number(f.scene)) return std::nullopt; }
        else if (a == "--frames") { if (!number(f.frames)) return std::nullopt; }
        else if (a == "--data-dir") { auto v = next(); if (!v) return std::nullopt; f.dataDir = *v; }
        else if (a == "--screenshot") { auto v = next(); if (!v) return std::nullopt; f.screenshot = *v; }
        else if (a == "--seconds") { auto v = next(); if (!v) return std::nullopt; f.seconds = std::strtof(v->c_str(), nullptr); }
        else if (a == "--size") {
            auto v = next();
            if (!v || std::sscanf(v->c_str(), "%dx%d", &f.width, &f.height) != 2 || f.width < 64 || f.height < 64) {
                std::fprintf(stderr, "hideout: --size expects WxH, e.g. 540x960\n");
                return std::nullopt;
            }
        } else if (a == "--autoplay") {
            auto v = next();
            if (!v) return std::nullopt;
            if (*v == "all") f.autoplay = 0;
            else if (int n = std::atoi(v->c_str()); n > 0) f.autoplay = n;
            else {
                std::fprintf(stderr, "hideout: --autoplay expects a number of levels or \"all\"\n");
                return std::nullopt;
            }
        } else if (a == "--set") {
            auto v = next();
            const size_t eq = v ? v->find('=') : std::string::npos;
            if (eq == std::string::npos) {
                std::fprintf(stderr, "hideout: --set expects key=value\n");
                return std::nullopt;
            }
            f.settings[v->substr(0, eq)] = v->substr(eq + 1);
        } else if (a == "--help" || a == "-h") {
            Usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "hideout: unknown option %s\n", a.c_str());
            Usage();
            return std::nullopt;
        }
    }
    return f;
}

// A session that could not save what it played does not end in success.
int Finish(int code) { return engine::ReportUnsaved() ? code : (code ? code : 1); }

}  // namespace

int main(int argc, char** argv) {
    const auto flags = Parse(argc, argv);
    if (!flags) return 2;
    const bool offscreen = !flags->screenshot.empty();
    if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 0);

    engine::WorldOptions options;
    options.headless = flags->headless;
    options.developerMode = flags->dev;
    options.dataDir = engine::ResolveDataFolder(flags->dataDir);
    options.settings = flags->settings;
    options.screenWidth = flags->width * 2;  // headless: the phone-sized screen the window stands for
    options.screenHeight = flags->height * 2;
    if (!flags->headless && !offscreen) options.fixedFrameTime = 0.0f;  // a person plays in real time
    engine::World world(options);
    if (world.Prefs().GetAccess() == engine::PrefStore::Access::InUse) {
        // Said in the log already; a player at a window does not see it there.
        if (!flags->headless && !offscreen)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Hideout",
                                     "Another copy of Hideout is using this data folder.", nullptr);
        return 1;
    }

    if (!flags->headless) {
        auto* render = world.Get<engine::RenderSystem>();
        const std::string error = render->OpenWindow(flags->width, flags->height, "Hideout", !offscreen);
        if (!error.empty()) {
            std::fprintf(stderr,
                         "hideout: cannot open a window: %s. Without a display use --headless, "
                         "--screenshot FILE, or SDL_VIDEODRIVER=offscreen.\n",
                         error.c_str());
            return 1;
        }
    }
    if (!world.Scenes().LoadNow(flags->scene)) return 1;

    if (offscreen) {
        world.RunFrames(flags->frames);
        return Finish(world.Get<engine::RenderSystem>()->Screenshot(flags->screenshot) ? 0 : 1);
    }
    if (flags->autoplay) {
        game::AutoPlayer bot(world, *flags->autoplay);
        return Finish(bot.Run());
    }
    if (flags->headless) {
        // Headless nobody sees the game recover from a scene that can't be loaded: stop there.
        const engine::SceneManager& scenes = world.Scenes();
        world.RunUntil([&] { return scenes.failedLoads() > 0; }, flags->seconds);
        if (scenes.failedLoads() > 0) {
            std::fprintf(stderr, "hideout: %s\n", scenes.lastFailure().c_str());
            return 1;
        }
        engine::Log("hideout: ran " + std::to_string(flags->seconds) + " s of game time in scene " +
                    std::to_string(engine::ActiveSceneIndex()));
        return Finish(0);
    }
    while (!world.quitRequested) world.Frame();
    return Finish(0);
}
