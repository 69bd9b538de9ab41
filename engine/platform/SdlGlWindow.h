#pragma once
#include <memory>

#include "engine/backends/gl/GlRenderer.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/platform/Window.h"

namespace engine {

/// An SDL window with its GL context and the renderer that draws into it.
class SdlGlWindow final : public Window {
public:
    explicit SdlGlWindow(std::unique_ptr<SdlWindow> window)
        : window_(std::move(window)), renderer_([w = window_.get()] { w->Swap(); }) {}

    glm::ivec2 DrawableSize() const override { return window_->DrawableSize(); }
    RenderBackend& renderer() override { return renderer_; }

private:
    std::unique_ptr<SdlWindow> window_;
    GlRenderer renderer_;  // declared after the window: its GL objects go while the context is there
};

}  // namespace engine
