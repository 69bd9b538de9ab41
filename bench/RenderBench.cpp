/*
 * Times the GL renderer on one fixed frame that is filled in by hand, with no World behind it.
 * Checker makes the texture, Room turns it into a FrameData of camera, lights, meshes and HUD
 * quads, and BM_RenderRoom300 draws that same frame in every iteration. The frame holds bare
 * pointers to its texture and meshes, so both have to outlive its last draw.
 */
#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/backends/gl/Gl.h"
#include "engine/backends/gl/GlRenderer.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"

namespace {

using engine::FrameData;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

engine::Texture Checker() {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Squares of 8 pixels alternate: pixel (0, 0) sums to 0 and is gray 96, pixel (8, 0)
            // sums to 1 and is white 255.
            const uint8_t v = ((x / 8 + y / 8) % 2) ? 255 : 96;
            rgba.insert(rgba.end(), {v, v, v, 255});
        }
    return engine::Texture(64, 64, std::move(rgba));
}

// A room as the levels build it: floor and walls, shelves of mixed props (a few of glass), one
// sun, two lamps, and a HUD of about forty images.
FrameData Room(const engine::Texture& texture) {
    FrameData frame;
    frame.width = kWidth;
    frame.height = kHeight;
    frame.hasView = true;
    frame.view.position = {0.0f, 7.0f, 11.0f};
    // The matrix is built from the position stored above; the two describe the same camera and
    // must change together.
    frame.view.view = glm::lookAt(frame.view.position, glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0, 1, 0));
    frame.view.projection = glm::perspective(glm::radians(60.0f), float(kWidth) / float(kHeight), 0.1f, 100.0f);
    FrameData::Light sun;
    sun.direction = {-0.3f, -1.0f, -0.5f};
    frame.lights.push_back(sun);
    for (float x : {-3.0f, 3.0f}) {
        FrameData::Light lamp;
        lamp.type = FrameData::LightType::Point;
        lamp.position = {x, 2.5f, 0.0f};
        lamp.range = 5.0f;
        frame.lights.push_back(lamp);
    }

    const auto add = [&](const std::shared_ptr<engine::Mesh>& mesh, glm::mat4 model, glm::vec4 color,
                         bool transparent, const engine::Texture* tex) {
        FrameData::MeshDraw draw;
        draw.mesh = mesh.get();
        draw.model = model;
        draw.color = color;
        draw.transparent = transparent;
        draw.texture = tex;
        frame.meshes.push_back(draw);
    };
    add(engine::Primitives::Plane(), glm::mat4(1.0f), glm::vec4(0.8f), false, &texture);
    // Turning +y by 90 degrees about x gives +z, so this plane stands upright at z = -5 with its
    // upper side toward the camera at z = 11.
    add(engine::Primitives::Plane(), glm::rotate(glm::translate(glm::mat4(1.0f), {0, 5, -5}), glm::radians(90.0f), {1, 0, 0}),
        glm::vec4(0.7f), false, nullptr);

    const std::shared_ptr<engine::Mesh> props[] = {
        engine::Primitives::Cube(),     engine::Primitives::Sphere(),   engine::Primitives::Cylinder(),
        engine::Primitives::Capsule(),  engine::Primitives::Cone(),     engine::Primitives::Torus(),
    };
    // The two planes count toward the 300, so i runs from 0 to 297. Props fill 15 columns by 10
    // rows, then start a second layer 1.2 higher: i = 157 lands in column 7, row 0, at y = 1.45.
    for (int i = 0; frame.meshes.size() < 300; ++i) {
        const float x = -4.5f + float(i % 15) * 0.65f;
        const float z = -4.0f + float((i / 15) % 10) * 0.9f;
        const float y = 0.25f + float(i / 150) * 1.2f;
        const glm::mat4 model = glm::scale(
            glm::rotate(glm::translate(glm::mat4(1.0f), {x, y, z}), float(i) * 0.7f, glm::vec3(0, 1, 0)),
            glm::vec3(0.4f));
        const glm::vec4 color{0.3f + 0.7f * float(i % 5) / 4.0f, 0.3f + 0.7f * float(i % 7) / 6.0f, 0.5f, 1.0f};
        // Column 7 of each row is glass, which makes 20 transparent props.
        const bool glass = i % 15 == 7;
        add(props[size_t(i) % std::size(props)], model, glass ? glm::vec4(glm::vec3(color), 0.4f) : color, glass,
            i % 4 == 0 ? &texture : nullptr);
    }

    for (int i = 0; i < 40; ++i) {
        const float x = 20.0f + float(i % 8) * 64.0f, y = 20.0f + float(i / 8) * 64.0f;
        const glm::vec4 color{1.0f, 1.0f, 1.0f, 0.9f};
        // Taken before the insert, so that a new batch starts at this quad's own first vertex.
        const auto first = uint32_t(frame.uiVertices.size());
        const FrameData::UiVertex a{{x, y}, {0, 0}, color}, b{{x + 56, y}, {1, 0}, color},
            c{{x + 56, y + 56}, {1, 1}, color}, d{{x, y + 56}, {0, 1}, color};
        frame.uiVertices.insert(frame.uiVertices.end(), {a, b, c, a, c, d});
        // Rows of eight alternate between no texture and the checker. Quads that follow one
        // another with the same texture extend the last batch, so 40 quads become 5 batches of 48
        // vertices.
        const engine::Texture* batchTexture = (i / 8) % 2 ? &texture : nullptr;
        if (!frame.uiBatches.empty() && frame.uiBatches.back().texture == batchTexture)
            frame.uiBatches.back().vertexCount += 6;
        else
            frame.uiBatches.push_back({batchTexture, first, 6});
    }
    return frame;
}

void BM_RenderRoom300(benchmark::State& state) {
    std::string error;
    auto window = engine::SdlWindow::Open("render bench", kWidth, kHeight, false, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        // Declared inside the block so that the renderer, texture and frame are gone before the
        // window closes.
        engine::GlRenderer renderer;
        const engine::Texture texture = Checker();
        const FrameData frame = Room(texture);
        for (auto _ : state) {
            renderer.Draw(frame);
            glFinish();  // count the GPU's work, not just the submission
        }
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time is measured because waiting in glFinish need not show up as CPU time. The fps rate
// uses the same clock: 100 iterations in 0.5 s give 200.
BENCHMARK(BM_RenderRoom300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
