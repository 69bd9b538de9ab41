/*
 * Vibrates the device and opens links through the current World, and keeps one process-wide record
 * of the latest requests. The record is not part of any World, so a reset hook registered with
 * World clears it. A URL must pass the length, character and scheme checks before it reaches the
 * platform, and is recorded only once the platform has accepted it; vibrations are counted whether
 * or not anything rumbles.
 */
#include "engine/device/Device.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/device/DeviceSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct DeviceRecord {
    int vibrations = 0;
    int lastVibrationMs = 0;
    std::string lastURL;
};

// Built on first use, so it is ready whichever static initializer runs first.
DeviceRecord& Record() {
    static DeviceRecord record;
    return record;
}

// The comma expression is there to register the hook during static initialization; its value is
// always true.
const bool device_reset [[maybe_unused]] = (World::AddStaticReset([] { Record() = DeviceRecord{}; }), true);

constexpr size_t kMaxURLLength = 2048;
constexpr std::array<std::string_view, 5> kOpenableSchemes{"http://", "https://", "market://", "itms-apps://",
                                                           "itms-appss://"};

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// A refused URL may hold anything; the log gets one printable line of it.
std::string Printable(std::string_view url) {
    std::string out(url.substr(0, 200));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

}  // namespace

void Device::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    DeviceRecord& record = Record();
    ++record.vibrations;
    record.lastVibrationMs = milliseconds;
    auto* device = World::Exists() ? World::Current().Get<DeviceSystem>() : nullptr;
    if (device && device->Rumble(milliseconds)) return;
    // Reached when there is no World, no device system or no successful rumble: the log line
    // stands in for the vibration.
    Log("vibrate " + std::to_string(milliseconds) + " ms");
}

int Device::vibrationCount() { return Record().vibrations; }

int Device::lastVibrationMilliseconds() { return Record().lastVibrationMs; }

bool Device::IsOpenableURL(std::string_view url) {
    if (url.size() > kMaxURLLength) return false;
    // No spaces or control characters: a link from downloaded data must be one plain URL.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; }))
        return false;
    return std::any_of(kOpenableSchemes.begin(), kOpenableSchemes.end(), [url](std::string_view scheme) {
        return StartsWithNoCase(url, scheme) && url.size() > scheme.size();
    });
}

bool Device::OpenURL(const std::string& url) {
    if (!IsOpenableURL(url)) {
        LogError("open url refused (only http, https and store links open): " + Printable(url));
        return false;
    }
    Log("open url " + url);
    if (std::string error; !World::Current().platform().OpenURL(url, error)) {
        LogError("open url failed: " + url + " (" + error + ")");
        return false;
    }
    Record().lastURL = url;
    return true;
}

const std::string& Device::lastOpenedURL() { return Record().lastURL; }

}  // namespace engine
