// What a bomb going off costs: the frame of the blast in the cellar, with 40 loose bodies in reach
// freed and thrown, and the flash, fire and smoke it leaves.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/core/GameHandler.h"
#include "game/levels/bomb/Bomb.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"

namespace {

using game::GameHandler;
using game::GameState;

constexpr int kCellarScene = 5;
constexpr int kLooseBodies = 40;

// Each iteration sets up the same blast untimed, then times the explosion and the one frame after
// it. The world and the loose bodies are shared by all iterations; only the bomb is made anew.
void BM_BombChainFrame(benchmark::State& state) {
    engine::LogCapture::SetEcho(false);
    engine::World world;
    if (!world.Scenes().LoadNow(kCellarScene) ||
        !world.RunUntil([] { return GameHandler::gameState == GameState::GameStart; }, 30.0f)) {
        state.SkipWithError("the cellar did not start");
        return;
    }
    engine::SceneObject& live = GameHandler::instance->level_Handler->objs_Hidden.front()->gameObject();
    // The level's first hidden object is the model for the bombs, so it must exist and carry a
    // Bomb component. The copy is switched off and stays unexploded, as a source for later copies.
    engine::SceneObject* bombTemplate = world.Instantiate(live, live.transform().parent());
    bombTemplate->SetActive(false);
    const glm::vec3 at = live.transform().position();
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 0; i < kLooseBodies; ++i) {
        engine::SceneObject* box = world.CreateObject("Loose box");
        box->transform().SetLocalScale(glm::vec3(0.2f));
        box->AddComponent<engine::MeshRenderer>()->mesh = engine::Primitives::Cube();
        box->AddComponent<engine::BoxCollider>();
        bodies.push_back(box->AddComponent<engine::Rigidbody>());
    }
    for (auto _ : state) {
        // Particle systems without a parent are destroyed here, so that effects left by one blast
        // don't add to the cost of the next.
        state.PauseTiming();
        // A fresh bomb with every body held still around it, in reach.
        for (engine::ParticleSystem* effect : world.FindObjectsOfType<engine::ParticleSystem>())
            if (!effect->transform().parent()) world.Destroy(&effect->gameObject());
        engine::SceneObject* bomb = world.Instantiate(*bombTemplate, bombTemplate->transform().parent());
        bomb->SetActive(true);
        for (int i = 0; i < kLooseBodies; ++i) {
            // Forty steps of 0.157 make about one full turn, while the radius grows from 0.6 to
            // 1.77. Body 10 has angle 1.57 and radius 0.9, so it sits almost straight along z.
            const float angle = 0.157f * float(i), ring = 0.6f + 0.03f * float(i);
            // Set again for each iteration, since the blast before it has freed the bodies.
            bodies[size_t(i)]->isKinematic = true;
            const glm::vec3 offset{ring * std::cos(angle), 0.3f, ring * std::sin(angle)};
            bodies[size_t(i)]->transform().SetPosition(at + offset);
        }
        // An untimed frame lets the new bomb and the moved bodies settle into the world before the
        // clock starts.
        world.Frame();
        state.ResumeTiming();
        bomb->GetComponent<game::Bomb>()->Explode(nullptr);
        world.Frame();
    }
    state.counters["bodies"] = kLooseBodies;
}
BENCHMARK(BM_BombChainFrame)->Unit(benchmark::kMillisecond);

}  // namespace
