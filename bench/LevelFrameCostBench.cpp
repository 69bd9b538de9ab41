// What each level scene costs per frame in logic and physics while the bot plays it headless:
// the median and the 99th percentile of kFrames frames, one benchmark per level scene.
#include "bench/LevelFrameCostBench.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>
#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Subsystem.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/bot/AutoPlayer.h"
#include "game/core/Constant.h"
#include "game/frontend/SceneList.h"

namespace {

constexpr int kFrames = 600;

using Clock = std::chrono::steady_clock;

// The frames of one level scene being timed; the world quits once it has kFrames of them.
struct Timing {
    engine::World* world = nullptr;
    int scene = -1;
    bool inFrame = false;
    Clock::time_point began;
    std::vector<double> microseconds;
} timing;

// The frame's cost runs from the first service's BeginFrame to the last one's EndFrame: input,
// physics, behaviours, routines, UI, destruction and scene loads, but not the preference commit.
class FrameCostStart final : public engine::Subsystem {
public:
    explicit FrameCostStart(engine::World&) {}
    void BeginFrame() override {
        timing.inFrame = timing.world && engine::ActiveSceneIndex() == timing.scene;
        if (timing.inFrame) timing.began = Clock::now();
    }
};
ENGINE_SUBSYSTEM(FrameCostStart, 0);

class FrameCostEnd final : public engine::Subsystem {
public:
    explicit FrameCostEnd(engine::World&) {}
    void EndFrame() override {
        if (!timing.inFrame) return;
        timing.microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - timing.began).count());
        if (int(timing.microseconds.size()) >= kFrames) timing.world->quitRequested = true;
    }
};
ENGINE_SUBSYSTEM(FrameCostEnd, 1000);

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

// From the splash, as a player: the menu's Play opens the level stored as selected. The bot
// wins a level in fewer than kFrames frames, so it plays the level again until there are enough.
// True if the bot reached the level.
bool PlayLevel(int scene, std::vector<double>& frames) {
    engine::LogCapture::SetEcho(false);
    engine::World world;
    engine::PlayerPrefs::SetInt(game::Constant::levelSelected, scene - game::kMainMenuScene);
    timing = Timing{};
    timing.world = &world;
    timing.scene = scene;
    timing.microseconds = std::move(frames);
    const size_t before = timing.microseconds.size();
    if (world.Scenes().LoadNow(0)) game::AutoPlayer(world, 1).Run();
    frames = std::move(timing.microseconds);
    timing = Timing{};
    return frames.size() > before;
}

void BM_LevelFrameCost(benchmark::State& state, int scene) {
    for (auto _ : state) {
        std::vector<double> frames;
        while (int(frames.size()) < kFrames) {
            if (!PlayLevel(scene, frames)) {
                state.SkipWithError("the bot never reached the level");
                return;
            }
        }
        const double median = Percentile(frames, 0.5);
        // The reported time is the median frame; the counters say the rest.
        state.SetIterationTime(median * 1e-6);
        state.counters["median_us"] = median;
        state.counters["p99_us"] = Percentile(frames, 0.99);
        state.counters["frames"] = double(frames.size());
    }
}

}  // namespace

void RegisterLevelFrameCostBenchmarks() {
    engine::LogCapture::SetEcho(false);
    int scenes = 0;
    {
        engine::World world;
        scenes = world.Scenes().sceneCount();
    }
    for (int scene = game::kMainMenuScene + 1; scene < scenes; ++scene)
        benchmark::RegisterBenchmark(("BM_LevelFrameCost/level" + std::to_string(scene - game::kMainMenuScene)).c_str(),
                                     BM_LevelFrameCost, scene)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
}
