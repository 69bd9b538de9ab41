#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FrameData.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class Platform;
class Window;
class World;

/// Draws the world each frame: the main camera's view of the enabled lights and renderers, then
/// the overlays (the UI) on top, into the window the platform opens. Until a window is open
/// (for ever on the null platform) nothing is gathered; renderer bounds and visibility work the
/// same either way.
///
/// Rendering in tests and benchmarks: create the World with `headless = false`, run with
/// SDL_VIDEODRIVER=offscreen, call `OpenWindow(w, h, title, false)` and read frames back with
/// ReadFrame or Screenshot.
class RenderSystem final : public Subsystem {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    /// Opens the game's window with an OpenGL 3.3 context and draws into it (and presents) from
    /// now on; the screen size becomes the window's drawable size. Returns "" on success, else
    /// the reason, and the world keeps drawing nothing. Refused by the null platform.
    std::string OpenWindow(int width, int height, const std::string& title, bool visible);
    bool hasWindow() const { return window_ != nullptr; }

    /// Adds a screen-space layer: each drawn frame, after the scene is gathered, `collector`
    /// appends its uiVertices and uiBatches; layers added later draw on top.
    void AddOverlay(std::function<void(FrameData&)> collector);

    /// The frame the backend would draw now. Valid until the next call or frame.
    const FrameData& GatherFrame();
    /// Draws the world now and reads it back (RGBA8, rows from the top). False without a window.
    bool ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height);
    /// Draws the world now and writes it to `path` as a PNG; false (logged) if it can't.
    bool Screenshot(const std::string& path);
    /// What the window's renderer holds on the GPU; nothing without a window.
    GpuObjects gpuObjects() const;

    void Render() override;

private:
    void FollowWindowSize();

    Platform& platform_;
    std::unique_ptr<Window> window_;
    std::vector<std::function<void(FrameData&)>> overlays_;
    FrameData frame_;
};

}  // namespace engine
