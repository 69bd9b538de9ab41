#pragma once
#include <functional>

namespace engine::ads {

/// The ads SDK's start-up and device facts.
struct MobileAds {
    /// Starts the SDK; `onComplete` runs at the start of the next frame.
    static void Initialize(std::function<void()> onComplete);
    /// Whether the app pauses while in the background on iOS (logged: there is no iOS here).
    static void SetiOSAppPauseOnBackground(bool pause);
    /// The screen's width in density-independent units.
    static int GetDeviceSafeWidth();
    /// Screen pixels per density-independent unit: a phone's screen is about 360 units wide.
    static float PixelsPerUnit();
};

}  // namespace engine::ads
