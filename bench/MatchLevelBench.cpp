// What a match level costs per frame with a heap of two dozen loose objects, and how long such a
// heap takes to come to rest.
#include <benchmark/benchmark.h>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/levels/match/DragRigidbody.h"
#include "game/levels/match/MatchObjectsHandler.h"

namespace {

/// The toy room in play with 24 loose objects: its 18 and six copies, dropped from the scatter
/// box at the first frame.
std::vector<game::DragRigidbody*> StartMatchLevel(engine::World& world) {
    engine::LogCapture::SetEcho(false);
    engine::Random::SeedSession(11);
    int index = -1;
    for (int i = 0; i < world.Scenes().sceneCount(); ++i)
        if (world.Scenes().ScenePath(i) == "scenes/match1.json") index = i;
    if (index < 0 || !world.Scenes().LoadNow(index)) return {};
    auto* handler = world.FindObjectOfType<game::MatchObjectsHandler>();
    handler->objectsAllowed = 9;
    world.Frame();
    handler->StartGamePlay();
    std::vector<game::DragRigidbody*> heap;
    for (game::DragRigidbody* d : world.FindObjectsOfType<game::DragRigidbody>()) heap.push_back(d);
    for (size_t k = 0; heap.size() < 24; ++k) {
        engine::SceneObject* copy = world.Instantiate(heap[k]->gameObject(), heap[k]->transform().parent());
        handler->RandomlyPositionObjects(copy);
        heap.push_back(copy->GetComponent<game::DragRigidbody>());
    }
    return heap;
}

bool Asleep(const std::vector<game::DragRigidbody*>& heap) {
    for (game::DragRigidbody* d : heap)
        if (!d->rigidbody->IsSleeping()) return false;
    return true;
}

// One frame with the heap at rest and one object carried on the finger across the room.
void BM_MatchLevelFrame(benchmark::State& state) {
    engine::World world;
    const std::vector<game::DragRigidbody*> heap = StartMatchLevel(world);
    if (heap.size() != 24) {
        state.SkipWithError("the toy room did not start");
        return;
    }
    world.RunUntil([&] { return Asleep(heap); }, 10.0f);
    engine::Camera* cam = engine::Camera::main();
    auto& input = world.Get<engine::InputSystem>()->scripted();
    for (auto _ : state) {
        if (input.Idle()) {
            state.PauseTiming();
            game::DragRigidbody* carried = heap[size_t(state.iterations()) % heap.size()];
            const glm::vec2 from(cam->WorldToScreenPoint(carried->colliders[0]->bounds().center));
            input.Drag(from, from + glm::vec2(200.0f, -150.0f), 1.0f);
            state.ResumeTiming();
        }
        world.Frame();
    }
    state.counters["objects"] = double(heap.size());
}
BENCHMARK(BM_MatchLevelFrame)->Unit(benchmark::kMicrosecond);

// Frames (of 1/60 s) from the heap's drop until every one of its bodies sleeps.
void BM_MatchHeapSettle(benchmark::State& state) {
    double frames = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::World world;
        const std::vector<game::DragRigidbody*> heap = StartMatchLevel(world);
        state.ResumeTiming();
        int n = 0;
        while (!Asleep(heap) && n < 1200) {
            world.Frame();
            ++n;
        }
        frames = n;
    }
    state.counters["frames"] = frames;
    state.counters["seconds"] = frames / 60.0;
}
BENCHMARK(BM_MatchHeapSettle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
