#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace {

using engine::SceneObject;
using engine::World;

SceneObject* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
    SceneObject* o = engine::CreateObject(name);
    o->transform().SetPosition(position);
    o->AddComponent<engine::BoxCollider>()->size = size;
    return o;
}

// A hidden-object room of 10 × 10 m: floor, walls, two shelves along three walls, and props
// (boxes and capsules, 10 to 60 cm) standing on the floor and the shelves: 500 static colliders.
// A tap casts a sphere of 0.2 from the camera through a point of the room, without end.
void BM_SphereCastAll500(benchmark::State& state) {
    engine::LogCapture::SetEcho(false);
    World world;
    Box("Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    Box("Wall", {0.0f, 1.5f, 5.1f}, {10.0f, 3.0f, 0.2f});
    Box("Wall", {-5.1f, 1.5f, 0.0f}, {0.2f, 3.0f, 10.0f});
    Box("Wall", {5.1f, 1.5f, 0.0f}, {0.2f, 3.0f, 10.0f});
    for (float height : {1.0f, 2.0f}) {
        Box("Shelf", {0.0f, height, 4.7f}, {10.0f, 0.05f, 0.6f});
        Box("Shelf", {-4.7f, height, 0.0f}, {0.6f, 0.05f, 10.0f});
        Box("Shelf", {4.7f, height, 0.0f}, {0.6f, 0.05f, 10.0f});
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f), size(0.1f, 0.6f), angle(0.0f, 360.0f);
    for (int i = 10; i < 500; ++i) {
        // Half on the floor, the rest on the shelves.
        glm::vec3 at(-4.5f + 9.0f * unit(random), 0.0f, -4.5f + 9.0f * unit(random));
        if (i % 2) {
            const float along = -4.5f + 9.0f * unit(random), shelf = (i % 4 == 1) ? 1.0f : 2.0f;
            const int wall = i % 3;
            at = wall == 0 ? glm::vec3(along, shelf, 4.7f) : glm::vec3(wall == 1 ? -4.7f : 4.7f, shelf, along);
        }
        const float s = size(random);
        SceneObject* prop;
        if (i % 5) {
            prop = Box("Prop", at + glm::vec3(0.0f, s * 0.5f, 0.0f), {s, s, size(random)});
        } else {
            prop = engine::CreateObject("Prop");
            prop->transform().SetPosition(at + glm::vec3(0.0f, s, 0.0f));
            auto* capsule = prop->AddComponent<engine::CapsuleCollider>();
            capsule->radius = s * 0.3f;
            capsule->height = s * 2.0f;
        }
        prop->transform().SetEulerAngles({0.0f, angle(random), 0.0f});
    }
    const glm::vec3 camera(0.0f, 7.0f, -9.0f);
    const engine::Ray tap(camera, glm::vec3(0.3f, 0.2f, 1.5f) - camera);
    size_t hits = 0;
    for (auto _ : state) {
        const auto found = engine::Physics::SphereCastAll(tap, 0.2f);
        hits = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_SphereCastAll500)->Unit(benchmark::kMicrosecond);

// A field of 500 boxes (5 to 50 cm) at seeded random poses in a 10 m cube; each query casts one
// of 64 seeded rays from outside the field across it, nearest hit only.
void BM_Raycast500(benchmark::State& state) {
    engine::LogCapture::SetEcho(false);
    World world;
    std::mt19937 random(5);
    std::uniform_real_distribution<float> place(-5.0f, 5.0f), size(0.05f, 0.5f), angle(0.0f, 360.0f);
    for (int i = 0; i < 500; ++i) {
        SceneObject* box = Box("Box", {place(random), place(random), place(random)},
                               {size(random), size(random), size(random)});
        box->transform().SetEulerAngles({angle(random), angle(random), angle(random)});
    }
    std::vector<engine::Ray> rays;
    for (int i = 0; i < 64; ++i) {
        const glm::vec3 from(place(random), place(random), -8.0f), to(place(random), place(random), 8.0f);
        rays.emplace_back(from, to - from);
    }
    size_t next = 0, hits = 0, queries = 0;
    for (auto _ : state) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(rays[next], 20.0f, engine::LayerMask::kDefaultRaycastLayers, hit)) ++hits;
        next = (next + 1) % rays.size();
        ++queries;
    }
    state.counters["hit_share"] = queries ? double(hits) / double(queries) : 0.0;
}
BENCHMARK(BM_Raycast500)->Unit(benchmark::kMicrosecond);

// A match level's bin (floor and four walls, all colliders of one object) with 200 loose props
// dropped into it and left for 20 s to settle; the props' bodies.
std::vector<engine::Rigidbody*> FillBin(World& world, SceneObject& bin) {
    auto wall = [&bin](const glm::vec3& center, const glm::vec3& size) {
        auto* c = bin.AddComponent<engine::BoxCollider>();
        c->center = center;
        c->size = size;
    };
    wall({0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    for (float side : {-1.0f, 1.0f}) {
        wall({side * 2.5f, 1.5f, 0.0f}, {0.2f, 3.0f, 5.0f});
        wall({0.0f, 1.5f, side * 2.5f}, {5.0f, 3.0f, 0.2f});
    }
    std::mt19937 random(11);
    std::uniform_real_distribution<float> jitter(-0.1f, 0.1f), angle(0.0f, 360.0f);
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 at(-1.5f + 0.75f * float(i % 5) + jitter(random), 0.5f + 0.6f * float(i / 25),
                           -1.5f + 0.75f * float((i / 5) % 5) + jitter(random));
        SceneObject* prop = Box("Prop", at, glm::vec3(0.45f, 0.3f, 0.4f));
        prop->transform().SetEulerAngles({angle(random), angle(random), angle(random)});
        bodies.push_back(prop->AddComponent<engine::Rigidbody>());
    }
    for (int i = 0; i < 1000; ++i) world.Frame(0.02f);
    return bodies;
}

int Awake(const std::vector<engine::Rigidbody*>& bodies) {
    int awake = 0;
    for (engine::Rigidbody* b : bodies) awake += b->IsSleeping() ? 0 : 1;
    return awake;
}

// One step of the settled heap: it has come to rest, so its bodies sleep (the "awake" counter).
void BM_PhysicsStep200(benchmark::State& state) {
    engine::LogCapture::SetEcho(false);
    World world;
    const std::vector<engine::Rigidbody*> bodies = FillBin(world, *engine::CreateObject("Bin"));
    auto* physics = world.Get<engine::PhysicsWorld>();
    for (auto _ : state) physics->FixedStep(0.02f);
    state.counters["awake"] = Awake(bodies);
}
BENCHMARK(BM_PhysicsStep200)->Unit(benchmark::kMicrosecond);

// One step of the same heap while the bin, a kinematic body, shakes 1 cm sideways at 10 Hz:
// every body stays awake.
void BM_PhysicsStep200Moving(benchmark::State& state) {
    engine::LogCapture::SetEcho(false);
    World world;
    SceneObject* bin = engine::CreateObject("Bin");
    bin->AddComponent<engine::Rigidbody>()->isKinematic = true;
    const std::vector<engine::Rigidbody*> bodies = FillBin(world, *bin);
    auto* physics = world.Get<engine::PhysicsWorld>();
    auto* shaker = bin->GetComponent<engine::Rigidbody>();
    int step = 0;
    auto shake = [&] {
        shaker->MovePosition({0.01f * std::sin(float(step++) * 0.02f * 2.0f * 3.14159265f * 10.0f), 0.0f, 0.0f});
        physics->FixedStep(0.02f);
    };
    for (int i = 0; i < 50; ++i) shake();  // woken
    for (auto _ : state) shake();
    state.counters["awake"] = Awake(bodies);
}
BENCHMARK(BM_PhysicsStep200Moving)->Unit(benchmark::kMicrosecond);

// Objects carried along by game code: 1000 kinematic bodies moved, then brought into Bullet.
void BM_SyncTransforms1000(benchmark::State& state) {
    engine::LogCapture::SetEcho(false);
    World world;
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 1000; ++i) {
        SceneObject* o = Box("Mover", {float(i % 32), 0.0f, float(i / 32)}, glm::vec3(0.5f));
        o->AddComponent<engine::Rigidbody>()->isKinematic = true;
        objects.push_back(o);
    }
    world.Frame(0.02f);
    float offset = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        offset = offset > 1.0f ? 0.0f : offset + 0.01f;
        for (size_t i = 0; i < objects.size(); ++i)
            objects[i]->transform().SetPosition({float(i % 32), offset, float(i / 32)});
        state.ResumeTiming();
        engine::Physics::SyncTransforms();
    }
}
BENCHMARK(BM_SyncTransforms1000)->Unit(benchmark::kMicrosecond);

}  // namespace
