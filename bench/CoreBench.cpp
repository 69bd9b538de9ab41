// Cost of the engine core per frame: behaviours, routines, copying templates.
#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace {

// A cheap behaviour, so that the timings show the engine's own cost. The buddy reference gives
// template copies a link between objects to deal with.
struct Spinner : engine::Behaviour {
    float angle = 0.0f;
    engine::Ref<engine::SceneObject> buddy;
    void Update() override { angle += 0.5f; }
    // Never finishes: it adds 1 and waits for the next frame, on top of the 0.5 from Update.
    engine::Routine Tick() {
        for (;;) {
            angle += 1.0f;
            co_await engine::NextFrame{};
        }
    }
    static void Reflect(engine::Reflection<Spinner>& r) { r.Field("angle", &Spinner::angle).Field("buddy", &Spinner::buddy); }
};

void BM_Frame(benchmark::State& state) {
    engine::LogCapture::SetEcho(false);
    engine::World world;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < state.range(0); ++i)
        spinners.push_back(world.CreateObject(std::to_string(i))->AddComponent<Spinner>());
    // The number of routines stays at 100 for both sizes, and the argument must not be below 100
    // or this reads past the end.
    for (int i = 0; i < 100; ++i) spinners[size_t(i)]->StartRoutine(spinners[size_t(i)]->Tick());
    // The first frame is left out of the timing, so one-time start-up work does not count.
    world.Frame();
    for (auto _ : state) world.Frame();
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Instantiate50(benchmark::State& state) {
    engine::LogCapture::SetEcho(false);
    engine::World world;
    auto* root = world.CreateObject("template");
    std::vector<engine::SceneObject*> nodes{root};
    // Builds a tree with up to three children per node: 1 to 3 hang under 0, 4 to 6 under 1, and
    // 49 under 16.
    for (int i = 1; i < 50; ++i) nodes.push_back(world.CreateObject(std::to_string(i), &nodes[size_t(i - 1) / 3]->transform()));
    // As 7 and 50 share no factor, each node is the buddy of exactly one: node 8 points to 56 % 50
    // = 6.
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->AddComponent<Spinner>()->buddy = nodes[(i * 7) % nodes.size()];
    root->SetActive(false);  // a template sits switched off, as in the game
    for (auto _ : state) {
        engine::SceneObject* copy = world.Instantiate(*root);
        benchmark::DoNotOptimize(copy);
        // Destroying the copy and running a frame stay untimed, and keep copies from piling up
        // between iterations.
        state.PauseTiming();
        world.Destroy(copy);
        world.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate50)->Unit(benchmark::kMicrosecond);

}  // namespace

ENGINE_REFLECT(Spinner);
