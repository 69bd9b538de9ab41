#include "engine/platform/SdlPlatform.h"

#include <SDL.h>

#include "engine/backends/gl/GlRenderer.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlHaptics.h"
#include "engine/backends/sdl/SdlInput.h"
#include "engine/backends/sdl/SdlWindow.h"

namespace engine {
namespace {

// An SDL window with its GL context and the renderer that draws into it.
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

}  // namespace

SdlPlatform::SdlPlatform(std::unique_ptr<ContentFiles> content, std::unique_ptr<HttpClient> http)
    : content_(std::move(content)), http_(std::move(http)) {}

std::string SdlPlatform::name() const {
    const std::string sdl = SDL_GetPlatform();
    return sdl == "Android" || sdl == "iOS" ? sdl : "Desktop";
}

// In a browser the window is the page's canvas: SDL follows its size, times the pixel ratio.
std::unique_ptr<Window> SdlPlatform::OpenWindow(const std::string& title, int width, int height, bool visible,
                                                std::string& error) {
    auto window = SdlWindow::Open(title, width, height, visible, error);
    if (!window) return nullptr;
    return std::make_unique<SdlGlWindow>(std::move(window));
}

std::unique_ptr<InputBackend> SdlPlatform::OpenInput() { return std::make_unique<SdlInput>(); }

// A browser keeps the sound suspended until the first click, tap or key; SDL resumes it then.
std::unique_ptr<AudioBackend> SdlPlatform::OpenAudio(std::string& error) { return SdlAudio::Open(error); }

std::unique_ptr<Haptics> SdlPlatform::OpenHaptics() { return SdlHaptics::Open(); }

// A browser opens it with window.open, in a new tab.
bool SdlPlatform::OpenURL(const std::string& url, std::string& error) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

// A browser shows it with the page's alert().
void SdlPlatform::Alert(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace engine
