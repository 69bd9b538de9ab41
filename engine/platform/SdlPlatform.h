#pragma once
#include <memory>

#include "engine/platform/Platform.h"

namespace engine {

/// The devices SDL reaches: a window with OpenGL, input, SDL_mixer, haptics, the system's browser
/// and message boxes. The desktop and the browser each give it their own network.
class SdlPlatform : public Platform {
public:
    SdlPlatform(std::unique_ptr<ContentFiles> content, std::unique_ptr<HttpClient> http);

    std::string name() const override;
    const ContentFiles& content() const override { return *content_; }
    HttpClient& http() override { return *http_; }

    std::unique_ptr<Window> OpenWindow(const std::string& title, int width, int height, bool visible,
                                       std::string& error) override;
    std::unique_ptr<InputBackend> OpenInput() override;
    std::unique_ptr<AudioBackend> OpenAudio(std::string& error) override;
    std::unique_ptr<Haptics> OpenHaptics() override;
    bool OpenURL(const std::string& url, std::string& error) override;
    void Alert(const std::string& title, const std::string& message) override;

private:
    std::unique_ptr<ContentFiles> content_;
    std::unique_ptr<HttpClient> http_;
};

}  // namespace engine
