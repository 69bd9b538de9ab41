#include <SDL.h>
#include <emscripten/html5.h>

#include "engine/backends/null/NullHttpClient.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlInput.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlGlWindow.h"

namespace engine {
namespace {

// The page's own vibration, where the browser has one; a desktop browser only logs it.
class WebHaptics final : public Haptics {
public:
    bool Rumble(int milliseconds) override {
        Log("haptics: vibrate " + std::to_string(milliseconds) + " ms");
        return emscripten_vibrate(milliseconds) == EMSCRIPTEN_RESULT_SUCCESS;
    }
};

class WebPlatform final : public Platform {
public:
    explicit WebPlatform(std::unique_ptr<ContentFiles> content) : content_(std::move(content)) {}

    std::string name() const override { return "Desktop"; }  // the game treats a browser as a desktop
    const ContentFiles& content() const override { return *content_; }
    HttpClient& http() override { return http_; }

    // The window is the page's canvas: SDL follows its size on the page, times the pixel ratio.
    std::unique_ptr<Window> OpenWindow(const std::string& title, int width, int height, bool visible,
                                       std::string& error) override {
        auto window = SdlWindow::Open(title, width, height, visible, error);
        if (!window) return nullptr;
        return std::make_unique<SdlGlWindow>(std::move(window));
    }
    std::unique_ptr<InputBackend> OpenInput() override { return std::make_unique<SdlInput>(); }
    // The browser keeps the sound suspended until the first click, tap or key; SDL resumes it then.
    std::unique_ptr<AudioBackend> OpenAudio(std::string& error) override { return SdlAudio::Open(error); }
    std::unique_ptr<Haptics> OpenHaptics() override { return std::make_unique<WebHaptics>(); }
    // SDL opens it with window.open, in a new tab.
    bool OpenURL(const std::string& url, std::string& error) override {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        error = SDL_GetError();
        return false;
    }
    // SDL shows it with the page's alert().
    void Alert(const std::string& title, const std::string& message) override {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    }

private:
    std::unique_ptr<ContentFiles> content_;
    NullHttpClient http_;
};

}  // namespace

std::unique_ptr<Platform> MakeWebPlatform(std::unique_ptr<ContentFiles> content) {
    return std::make_unique<WebPlatform>(std::move(content));
}

}  // namespace engine
