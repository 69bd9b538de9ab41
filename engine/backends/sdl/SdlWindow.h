#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

/// A desktop window with a current OpenGL 3.3 core context, the render target of the GL backend.
/// With SDL_VIDEODRIVER=offscreen SDL gives the same context through EGL without a display.
/// Events are polled elsewhere.
class SdlWindow {
public:
    /// Opens a resizable `width`×`height` window, hidden unless `shown` (vsync only when shown).
    /// Returns null and a one-line reason in `error` when there is no window or GL 3.3 context.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height,
                                           bool shown, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Shows the drawn frame.
    void Swap();
    /// Size of the GL drawable in pixels (larger than the window's size on high-DPI screens).
    glm::ivec2 DrawableSize() const;

private:
    SdlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_;
    void* context_;  // SDL_GLContext
};

}  // namespace engine
