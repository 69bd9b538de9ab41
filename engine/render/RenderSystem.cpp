/*
 * Turns the state of the world into a FrameData and hands it to the window's renderer. Render and
 * ReadFrame share the same path: take over the window's size, gather the frame, draw it; the first
 * then presents, the second copies the pixels out. Both stop before gathering when there is no
 * window. The gathered frame lives in one member that is cleared and refilled, so a reference to
 * it shows the newest contents.
 */
#include "engine/render/RenderSystem.h"

#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

RenderSystem::RenderSystem(World& world) : platform_(world.platform()) {}

// Defined here because the header only forward-declares Window, and unique_ptr needs the complete
// type to delete it.
RenderSystem::~RenderSystem() = default;

std::string RenderSystem::OpenWindow(int width, int height, const std::string& title, bool visible) {
    if (window_) return "the window is already open";
    std::string error;
    window_ = platform_.OpenWindow(title, width, height, visible, error);
    if (!window_) return error;
    FollowWindowSize();
    return {};
}

void RenderSystem::FollowWindowSize() {
    const glm::ivec2 size = window_->DrawableSize();
    // A size with a zero in it, such as 1280x0, is ignored: Screen keeps the last usable one.
    if (size.x > 0 && size.y > 0) {
        Screen::width = size.x;
        Screen::height = size.y;
    }
}

void RenderSystem::AddOverlay(std::function<void(FrameData&)> collector) { overlays_.push_back(std::move(collector)); }

const FrameData& RenderSystem::GatherFrame() {
    FrameData& frame = frame_;
    frame.Clear();
    frame.width = Screen::width;
    frame.height = Screen::height;
    frame.ambient = glm::vec3(RenderSettings::ambientLight);
    if (const Camera* camera = Camera::main()) {
        frame.hasView = true;
        frame.view.view = camera->worldToCameraMatrix();
        frame.view.projection = camera->projectionMatrix();
        frame.view.position = camera->transform().position();
        frame.view.clearColor = camera->backgroundColor;
        // Lights aren't culled: each enabled one goes into the frame, whatever its range and
        // position. A type other than Point is passed on as Directional.
        for (const Light* light : Light::enabledLights()) {
            FrameData::Light& l = frame.lights.emplace_back();
            l.type = light->type == LightType::Point ? FrameData::LightType::Point : FrameData::LightType::Directional;
            l.direction = light->transform().forward();
            l.position = light->transform().position();
            l.color = glm::vec3(light->color);
            l.intensity = light->intensity;
            l.range = light->range;
        }
        // Needs the view and projection filled in above. Projection times view takes world space
        // to clip space, which is why the renderers' world-space bounds can be tested directly.
        const Frustum frustum(frame.view.projection * frame.view.view);
        for (const Renderer* renderer : Renderer::enabledRenderers())
            if (frustum.Intersects(renderer->bounds())) renderer->AddDraws(frame, *camera);
    } else {
        frame.view.clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
    }
    // Overlays run without a main camera too, so they still appear over the black clear colour.
    // Calling them last, in the order they were added, puts later layers on top.
    for (const auto& overlay : overlays_) overlay(frame);
    return frame;
}

void RenderSystem::Render() {
    // The null backend would throw the frame away: don't gather one.
    if (!window_) return;
    FollowWindowSize();
    window_->renderer().Draw(GatherFrame());
    window_->renderer().Present();
}

bool RenderSystem::ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (!window_) return false;
    FollowWindowSize();
    window_->renderer().Draw(GatherFrame());
    return window_->renderer().ReadPixels(rgba, width, height);
}

GpuObjects RenderSystem::gpuObjects() const { return window_ ? window_->renderer().gpuObjects() : GpuObjects{}; }

bool RenderSystem::Screenshot(const std::string& path) {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    if (!ReadFrame(rgba, width, height)) {
        // ReadFrame gives the same false for both failures; the window pointer tells them apart.
        LogError("screenshot " + path + ": " + (window_ ? "the frame can't be read back" : "no window to draw in"));
        return false;
    }
    return WritePng(path, width, height, rgba);
}

ENGINE_SUBSYSTEM(RenderSystem, 50);

}  // namespace engine
