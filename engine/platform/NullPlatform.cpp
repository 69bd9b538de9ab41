/*
 * Provides a platform without devices: it owns the content and HTTP client it is given, and its
 * device calls return null or do nothing. The two factories differ in the network, one supplying a
 * null client and the other taking the caller's.
 */
#include "engine/backends/null/NullHttpClient.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

class NullPlatform final : public Platform {
public:
    NullPlatform(std::unique_ptr<ContentFiles> content, std::unique_ptr<HttpClient> http)
        : content_(std::move(content)), http_(std::move(http)) {}

    std::string name() const override { return "Desktop"; }
    const ContentFiles& content() const override { return *content_; }
    HttpClient& http() override { return *http_; }

    // Null always comes with a reason here, as a caller asking a headless world for a window needs
    // one to report.
    std::unique_ptr<Window> OpenWindow(const std::string&, int, int, bool, std::string& error) override {
        error = "this world is headless: it draws nothing";
        return nullptr;
    }
    std::unique_ptr<InputBackend> OpenInput() override { return nullptr; }
    // Leaves the error string untouched, so missing sound doesn't read as a failure.
    std::unique_ptr<AudioBackend> OpenAudio(std::string&) override { return nullptr; }
    std::unique_ptr<Haptics> OpenHaptics() override { return nullptr; }
    // Reports success though nothing is opened, so callers don't take their error path.
    bool OpenURL(const std::string&, std::string&) override { return true; }
    void Alert(const std::string&, const std::string&) override {}

private:
    std::unique_ptr<ContentFiles> content_;
    std::unique_ptr<HttpClient> http_;
};

}  // namespace

std::unique_ptr<Platform> MakeNullPlatform(std::unique_ptr<ContentFiles> content) {
    return std::make_unique<NullPlatform>(std::move(content), std::make_unique<NullHttpClient>());
}

std::unique_ptr<Platform> MakeNullPlatform(std::unique_ptr<ContentFiles> content, std::unique_ptr<HttpClient> http) {
    return std::make_unique<NullPlatform>(std::move(content), std::move(http));
}

}  // namespace engine
