// The settings loader on any bytes: settings read, or one line and the built-in ones.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/device/Settings.h"
#include "engine/log/Log.h"
#include "engine/platform/MemoryContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture::SetEcho(false);
    const engine::MemoryContent content({{"settings.json", std::string(reinterpret_cast<const char*>(data), size)}});
    engine::Settings::Load(content, "settings.json", {});
    engine::Settings::GetString("gameName", "Hideout");
    engine::Settings::GetFloat("ads.loadSeconds", 1.0f);
    engine::Settings::GetBool("developerMode", false);
    engine::LogCapture::Clear();
    return 0;
}
