// The player: a window (or headless), the scene list from scene 0, the bot, and recorded or
// scripted sessions.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/GameHooks.h"
#include "app/Options.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/random/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/replay/InputScript.h"
#include "engine/replay/Recording.h"
#include "engine/replay/ReplaySystem.h"
#include "engine/replay/StateHash.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/UnsavedReport.h"
#include "engine/time/Time.h"
#include "game/bot/AutoPlayer.h"

namespace {

// Flushed at once, so the line is out before anything that follows on stderr or at exit.
void PrintStateHash(engine::World& world) {
    std::printf("hideout: state hash %s\n", engine::StateHash::Of(world).c_str());
    std::fflush(stdout);
}

// Runs the world on the tape's own frame times until the tape ends or something asks to quit. It
// returns 0 only if the whole recording was played and no divergence was found.
int RunReplay(engine::World& world, engine::ReplaySystem& tape) {
    while (!tape.ReplayDone() && !world.quitRequested) world.Frame(tape.ComingFrameTime());
    // Printed before the two failure checks, so a stopped or diverged replay still shows its hash.
    PrintStateHash(world);
    if (!tape.ReplayDone()) {
        std::fprintf(stderr, "hideout: the replay was stopped after frame %llu\n",
                     static_cast<unsigned long long>(tape.framesRun()));
        return 1;
    }
    if (const std::string divergence = tape.Divergence(); !divergence.empty()) {
        std::fprintf(stderr, "hideout: the replay went another way than the recorded session: %s\n", divergence.c_str());
        return 1;
    }
    return 0;
}

// Headless, the script is all there is: the run ends with it (or at the time limit). In a
// window the player carries on once it is over.
int RunScript(engine::World& world, engine::InputScript& script, const app::Options& options) {
    // The limit counts from the current game time: at 0.5 s with --seconds 10 the end is 10.5. A
    // negative end means no limit.
    const double end = options.seconds ? engine::Time::time + double(*options.seconds) : -1.0;
    while (!world.quitRequested && !script.Done(world)) {
        // Tested after Done in the loop condition, so a script that finishes just as the time runs
        // out still counts as done.
        if (end >= 0.0 && engine::Time::time >= end) {
            std::fprintf(stderr, "hideout: the input script was not done after %g s of game time, at %s\n",
                         double(*options.seconds), script.Position().c_str());
            return 1;
        }
        script.Step(world);
        world.Frame();
    }
    if (!options.headless)
        while (!world.quitRequested) world.Frame();
    return 0;
}

// A session that could not save what it played does not end in success.
int Finish(int code) { return engine::ReportUnsaved() ? code : (code ? code : 1); }

}  // namespace

// Sets up in a fixed order: options, recording or script, world, seed, window, first scene. Then
// one way of running is chosen: replay, screenshot, bot, script, timed headless run or open-ended
// play. Failures from here on exit with 1, while a bad command line exits with 2.
int main(int argc, char** argv) {
    int exitCode = 0;
    const auto flags = app::ParseOptions(argc, argv, exitCode);
    if (!flags) return exitCode;
    const bool offscreen = !flags->screenshot.empty();
    // The final 0 keeps a driver already set in the environment. This must come before the window
    // is opened, when SDL picks its driver.
    if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 0);

    std::optional<engine::Recording> recording;
    std::optional<engine::InputScript> script;
    std::string error;
    // Loaded before the world is built, because the recording's start data goes into the world's
    // options.
    if (!flags->replay.empty() && !(recording = engine::LoadRecording(flags->replay, error))) {
        std::fprintf(stderr, "hideout: %s\n", error.c_str());
        return 1;
    }
    if (!flags->input.empty() && !(script = engine::InputScript::Load(flags->input, app::GameStates(), error))) {
        std::fprintf(stderr, "hideout: %s\n", error.c_str());
        return 1;
    }
    app::AddGameStateToHash();

    engine::WorldOptions options;
    options.headless = flags->headless;
    options.unattended = flags->headless;
    options.developerMode = flags->dev;
    // A replay resolves a data folder only when --data-dir names one.
    options.dataDir = flags->dataDir.empty() && recording ? "" : engine::ResolveDataFolder(flags->dataDir);
    options.settings = flags->settings;
    // The default 540x960 becomes a screen of 1080x1920.
    options.screenWidth = flags->width * 2;  // headless: the phone-sized screen the window stands for
    options.screenHeight = flags->height * 2;
    if (!flags->headless && !offscreen) options.fixedFrameTime = 0.0f;  // a person plays in real time
    // Applied last, so that it works on the complete set of options from the command line.
    if (recording) options = engine::ReplayOptions(recording->start, options);
    engine::World world(options);
    if (world.Prefs().GetAccess() == engine::PrefStore::Access::InUse) {
        // Said in the log already; a player at a window does not see it there.
        if (!offscreen) world.platform().Alert("Hideout", "Another copy of Hideout is using this data folder.");
        return 1;
    }
    // Seeded before the first scene is loaded, so draws made during loading repeat from run to run
    // as well.
    if (flags->seed) engine::Random::SeedSession(*flags->seed);

    if (!flags->headless) {
        auto* render = world.Get<engine::RenderSystem>();
        // A replay opens its window at the recorded size, since --size can't be combined with it.
        const int width = recording ? recording->start.screen.x : flags->width;
        const int height = recording ? recording->start.screen.y : flags->height;
        const std::string windowError = render->OpenWindow(width, height, "Hideout", !offscreen);
        if (!windowError.empty()) {
            std::fprintf(stderr,
                         "hideout: cannot open a window: %s. Without a display use --headless, "
                         "--screenshot FILE, or SDL_VIDEODRIVER=offscreen.\n",
                         windowError.c_str());
            return 1;
        }
        // Only a warning: a display with another pixel density can give a different size, and the
        // replay still runs.
        if (recording && (engine::Screen::width != width || engine::Screen::height != height))
            std::fprintf(stderr, "hideout: the window draws %dx%d pixels, not the recorded %dx%d; the replay may differ\n",
                         engine::Screen::width, engine::Screen::height, width, height);
    }

    auto& tape = *world.Get<engine::ReplaySystem>();
    if (recording) {
        // The recording is moved into the tape and must not be read after this. Both outcomes
        // return, so the code below serves live sessions only.
        if (!tape.Replay(std::move(*recording))) return 1;
        return Finish(RunReplay(world, tape));
    }
    // Exactly one of the two calls starts the session; with --record the scene number goes to the
    // tape instead.
    const bool started =
        flags->record.empty() ? world.Scenes().LoadNow(flags->scene) : tape.Record(flags->record, flags->scene);
    if (!started) return 1;

    if (offscreen) {
        // An input script may lead the way to the picture (Accept on the consent prompt, say).
        for (int i = 0; i < flags->frames && !world.quitRequested; ++i) {
            // Script frames count towards --frames: with 60 frames, a script done after 45 leaves
            // 15 more before the picture.
            if (script && !script->Done(world)) script->Step(world);
            world.Frame();
        }
        return Finish(world.Get<engine::RenderSystem>()->Screenshot(flags->screenshot) ? 0 : 1);
    }
    int result = 0;
    if (flags->autoplay) {
        game::AutoPlayer bot(world, *flags->autoplay, flags->botFail);
        // The report has to be set up before Run, which plays the levels.
        if (!flags->levelsCsv.empty()) bot.WriteLevelReport(flags->levelsCsv);
        result = bot.Run();
    } else if (script) {
        result = RunScript(world, *script, *flags);
    } else if (flags->headless) {
        // Headless nobody sees the game recover from a scene that can't be loaded: stop there.
        const engine::SceneManager& scenes = world.Scenes();
        const float seconds = flags->seconds.value_or(5.0f);
        // Ends at the first failed load or after the given seconds, so the count is read again
        // below to tell which it was.
        world.RunUntil([&] { return scenes.failedLoads() > 0; }, seconds);
        if (scenes.failedLoads() > 0) {
            std::fprintf(stderr, "hideout: %s\n", scenes.lastFailure().c_str());
            result = 1;
        } else {
            engine::Log("hideout: ran " + std::to_string(seconds) + " s of game time in scene " +
                        std::to_string(engine::ActiveSceneIndex()));
        }
    } else {
        while (!world.quitRequested) world.Frame();
    }
    // The recording is closed before the hash is printed and before Finish decides the exit code.
    tape.StopRecording();
    // A recorded session prints its hash so that a later replay's hash can be compared with it.
    if (!flags->record.empty() || script) PrintStateHash(world);
    return Finish(result);
}
