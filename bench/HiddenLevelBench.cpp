// What a hidden-object level costs per frame, and how fast a tap finds an object.
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/bot/AutoPlayer.h"
#include "game/core/GameHandler.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"

namespace {

using game::GameHandler;
using game::GameState;

// The living room, the first level after the tutorial.
bool StartLevel1(engine::World& world) {
    engine::LogCapture::SetEcho(false);
    return world.Scenes().LoadNow(3) &&
           world.RunUntil([] { return GameHandler::gameState == GameState::GameStart; }, 30.0f);
}

// Level 1 in play with 60 findable objects awake: every variant's candidates, copied as needed.
void BM_HiddenLevelFrame(benchmark::State& state) {
    engine::World world;
    if (!StartLevel1(world)) {
        state.SkipWithError("level 1 did not start");
        return;
    }
    auto* level = GameHandler::instance->level_Handler.get();
    int findable = int(level->objs_Hidden.size());
    for (size_t k = 0; findable < 60; k = (k + 1) % level->multipleObjectsParent.size()) {
        engine::SceneObject* parent = level->multipleObjectsParent[k];
        parent->SetActive(true);
        const std::vector<engine::Transform*> candidates = parent->transform().children();
        for (engine::Transform* child : candidates) {
            if (findable >= 60) break;
            engine::SceneObject* copy = world.Instantiate(child->gameObject(), &parent->transform());
            copy->SetActive(true);
            if (!copy->GetComponent<game::Objects_Hidden>()) copy->AddComponent<game::Objects_Hidden>();
            ++findable;
        }
    }
    world.RunFrames(30);  // colliders grown, routines settled
    for (auto _ : state) world.Frame();
    state.counters["findable"] = findable;
}
BENCHMARK(BM_HiddenLevelFrame)->Unit(benchmark::kMicrosecond);

// The frame in which a scripted tap ends: tap search, sphere cast, ObjectFound. Only that frame
// is timed; building the level before and tearing the world down after are not.
void BM_TapToFound(benchmark::State& state) {
    int foundInTheTapFrame = 0, taps = 0;
    std::optional<engine::World> world;
    for (auto _ : state) {
        state.PauseTiming();
        world.emplace();
        if (!StartLevel1(*world)) {
            state.SkipWithError("level 1 did not start");
            return;
        }
        glm::vec2 point;
        game::Objects_Hidden* target = nullptr;
        for (int tries = 0; tries < 600 && !(target = game::ReachableObject(point)); ++tries) world->Frame();
        if (!target) {
            state.SkipWithError("no object in reach");
            return;
        }
        auto& script = world->Get<engine::InputSystem>()->scripted();
        script.Tap(point);
        world->Frame();  // began
        state.ResumeTiming();
        world->Frame();  // ended: the tap is recognised and the object found
        state.PauseTiming();
        ++taps;
        if (target->collider && !target->collider->enabled()) ++foundInTheTapFrame;
        world.reset();
        state.ResumeTiming();
    }
    state.counters["found_same_frame"] = taps ? double(foundInTheTapFrame) / taps : 0.0;
}
BENCHMARK(BM_TapToFound)->Iterations(20)->Unit(benchmark::kMicrosecond);

// From an empty process state to the main menu's first frame; the splash's 3 s run in game time.
void BM_LaunchToMenu(benchmark::State& state) {
    for (auto _ : state) {
        engine::LogCapture::SetEcho(false);
        engine::World world;
        world.Scenes().LoadNow(0);
        world.RunUntil([] { return engine::ActiveSceneIndex() == 1; }, 10.0f);
        world.Frame();
    }
}
BENCHMARK(BM_LaunchToMenu)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
