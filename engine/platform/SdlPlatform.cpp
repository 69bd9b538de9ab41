#include <SDL.h>

#include "engine/backends/curl/CurlHttpClient.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlHaptics.h"
#include "engine/backends/sdl/SdlInput.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlGlWindow.h"

namespace engine {
namespace {

class SdlPlatform final : public Platform {
public:
    explicit SdlPlatform(std::unique_ptr<ContentFiles> content) : content_(std::move(content)) {}

    std::string name() const override {
        const std::string sdl = SDL_GetPlatform();
        return sdl == "Android" || sdl == "iOS" ? sdl : "Desktop";
    }
    const ContentFiles& content() const override { return *content_; }
    HttpClient& http() override { return http_; }

    std::unique_ptr<Window> OpenWindow(const std::string& title, int width, int height, bool visible,
                                       std::string& error) override {
        auto window = SdlWindow::Open(title, width, height, visible, error);
        if (!window) return nullptr;
        return std::make_unique<SdlGlWindow>(std::move(window));
    }
    std::unique_ptr<InputBackend> OpenInput() override { return std::make_unique<SdlInput>(); }
    std::unique_ptr<AudioBackend> OpenAudio(std::string& error) override { return SdlAudio::Open(error); }
    std::unique_ptr<Haptics> OpenHaptics() override { return SdlHaptics::Open(); }
    bool OpenURL(const std::string& url, std::string& error) override {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        error = SDL_GetError();
        return false;
    }
    void Alert(const std::string& title, const std::string& message) override {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    }

private:
    std::unique_ptr<ContentFiles> content_;
    CurlHttpClient http_;
};

}  // namespace

std::unique_ptr<Platform> MakeSdlPlatform(std::unique_ptr<ContentFiles> content) {
    return std::make_unique<SdlPlatform>(std::move(content));
}

}  // namespace engine
