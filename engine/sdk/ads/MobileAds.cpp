/*
 * Starts the ads SDK through the current world's AdsService and converts screen pixels to
 * density-independent units. The size functions share PixelsPerUnit, which reads the screen width
 * at every call, so nothing is cached when that changes.
 */
#include "engine/sdk/ads/MobileAds.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/ads/AdTypes.h"
#include "engine/sdk/ads/AdsService.h"

namespace engine::ads {
namespace {

constexpr float kPhoneWidthUnits = 360.0f;

}  // namespace

void MobileAds::Initialize(std::function<void()> onComplete) {
    AdsService* service = World::Exists() ? World::Current().Get<AdsService>() : nullptr;
    if (!service) {
        LogError("ads: no ads service is running; the SDK does not start");
        return;
    }
    service->Initialize(std::move(onComplete));
}

void MobileAds::SetiOSAppPauseOnBackground(bool pause) {
    EventLog::Append("ads", "setiOSAppPauseOnBackground", {{"value", pause}});
}

// A screen 1080 pixels wide gives 3. Below 360 pixels the floor of 1 applies, so units and pixels
// are then the same.
float MobileAds::PixelsPerUnit() { return std::max(1.0f, float(Screen::width) / kPhoneWidthUnits); }

int MobileAds::GetDeviceSafeWidth() { return int(std::lround(float(Screen::width) / PixelsPerUnit())); }

AdSize AdSize::GetPortraitAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    const float screenUnits = float(Screen::height) / MobileAds::PixelsPerUnit();
    const int byWidth = int(std::lround(float(width) * 50.0f / 320.0f));
    // The height cap is applied last and can undercut the minimum of 50: a width of 360 gives 56,
    // but on a screen 300 units high the result is 45.
    const int height = std::min(std::clamp(byWidth, 50, 90), std::max(1, int(screenUnits * 0.15f)));
    return AdSize{width, height};
}

}  // namespace engine::ads
