// Drawing a level through the scene side: gathering renderers into a frame and the GL backend.
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/backends/gl/Gl.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A room as the hidden-object levels have it: floor, walls, 300 props of mixed shapes (every
// fifteenth of glass), one sun and an orthographic camera looking down at it all.
void BuildRoom(engine::World& world) {
    engine::SceneObject* eye = world.CreateObject("Main Camera");
    eye->tag = "MainCamera";
    eye->transform().SetPosition({0, 12, -12});
    // LookAt works from the position set just before, so the order matters. From (0, 12, -12) to
    // the origin the view tilts 45 degrees down.
    eye->transform().LookAt({0, 0, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 7.0f;
    engine::SceneObject* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<engine::Light>();

    // The mesh comes in by value, so moving it into the renderer leaves the caller's pointer, such
    // as an entry of shapes, intact.
    const auto add = [&](std::shared_ptr<engine::Mesh> mesh, glm::vec3 position, glm::vec3 scale, glm::vec4 color,
                         bool transparent) {
        engine::SceneObject* o = world.CreateObject("Prop");
        o->transform().SetPosition(position);
        o->transform().SetLocalScale(scale);
        auto* r = o->AddComponent<engine::MeshRenderer>();
        r->mesh = std::move(mesh);
        // Each object gets a material of its own, so the color and transparency set next do not
        // spill over to other props.
        r->SetMaterial(std::make_shared<engine::Material>());
        r->material()->color = color;
        r->material()->transparent = transparent;
    };
    add(engine::Primitives::Plane(), {0, 0, 0}, {1, 1, 1}, {0.8f, 0.8f, 0.8f, 1}, false);
    // The walls stand at z = 5 and x = -5 only, which leaves the near side open to the camera at z
    // = -12.
    add(engine::Primitives::Cube(), {0, 2.5f, 5}, {10, 5, 0.2f}, {0.85f, 0.8f, 0.7f, 1}, false);
    add(engine::Primitives::Cube(), {-5, 2.5f, 0}, {0.2f, 5, 10}, {0.75f, 0.8f, 0.85f, 1}, false);
    const std::shared_ptr<engine::Mesh> shapes[] = {
        engine::Primitives::Cube(),    engine::Primitives::Sphere(), engine::Primitives::Cylinder(),
        engine::Primitives::Capsule(), engine::Primitives::Cone(),   engine::Primitives::Torus(),
    };
    // With the floor and two walls this makes 300 objects. The grid has 15 columns, 10 rows and
    // two layers: i = 157 is column 7, row 0 of the upper layer, at y = 1.45, and is glass.
    for (int i = 0; i < 297; ++i) {
        const glm::vec3 position{-4.5f + float(i % 15) * 0.65f, 0.25f + float(i / 150) * 1.2f,
                                 -4.0f + float((i / 15) % 10) * 0.9f};
        const glm::vec4 color{0.3f + 0.7f * float(i % 5) / 4.0f, 0.3f + 0.7f * float(i % 7) / 6.0f, 0.5f, 1.0f};
        const bool glass = i % 15 == 7;
        add(shapes[size_t(i) % std::size(shapes)], position, glm::vec3(0.4f),
            glass ? glm::vec4(glm::vec3(color), 0.4f) : color, glass);
    }
}

// Measures whole world frames, so the time covers the scene's own frame work as well as the
// drawing. A failed window reports its error and returns before the timing loop.
void BM_RenderRoom300Scene(benchmark::State& state) {
    engine::LogCapture::SetEcho(false);
    // The last argument 0 keeps a driver already chosen in the environment. This has to come
    // before the window opens, since SDL reads the variable when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WorldOptions options;
    options.headless = false;
    engine::World world(options);
    const std::string error = world.Get<engine::RenderSystem>()->OpenWindow(kWidth, kHeight, "scene bench", false);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    BuildRoom(world);
    // One untimed frame first, so that work done only on the first frame stays out of the result.
    world.Frame();
    for (auto _ : state) {
        world.Frame();
        glFinish();  // count the GPU's work, not just the submission
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderRoom300Scene)->Unit(benchmark::kMillisecond)->UseRealTime();

// The scene side alone: culling and gathering the same room into a frame, no backend.
void BM_GatherRoom300(benchmark::State& state) {
    engine::LogCapture::SetEcho(false);
    engine::World world;
    BuildRoom(world);
    auto* render = world.Get<engine::RenderSystem>();
    // Calling GatherFrame directly leaves out the rest of a world frame. Passing the mesh count to
    // DoNotOptimize keeps the result in use.
    for (auto _ : state) benchmark::DoNotOptimize(render->GatherFrame().meshes.size());
}
BENCHMARK(BM_GatherRoom300)->Unit(benchmark::kMicrosecond);

}  // namespace
