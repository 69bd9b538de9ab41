#include <emscripten/html5.h>

#include "engine/log/Log.h"
#include "engine/platform/SdlPlatform.h"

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

// SDL's devices on the page's canvas, and the browser's fetch.
class WebPlatform final : public SdlPlatform {
public:
    explicit WebPlatform(std::unique_ptr<ContentFiles> content)
        : SdlPlatform(std::move(content), MakeHttpClient()) {}

    std::unique_ptr<Haptics> OpenHaptics() override { return std::make_unique<WebHaptics>(); }
};

}  // namespace

std::unique_ptr<Platform> MakeWebPlatform(std::unique_ptr<ContentFiles> content) {
    return std::make_unique<WebPlatform>(std::move(content));
}

}  // namespace engine
