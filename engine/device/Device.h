#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Services of the phone (or the desktop standing in for it).
struct Device {
    /// Rumbles a haptic device for `milliseconds` where there is one, else logs "vibrate <ms> ms".
    static void Vibrate(int milliseconds);
    /// Vibrations asked for since the World started, and the length of the last one.
    static int vibrationCount();
    static int lastVibrationMilliseconds();

    /// Opens a web page or a store page in the system browser or store app: http, https and the
    /// store schemes (market://, itms-apps://) only; anything else is refused with a log line.
    /// The null platform only logs "open url <url>". False when refused or the system can't open it.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableURL(std::string_view url);
    /// The last URL opened since the World started (empty if none).
    static const std::string& lastOpenedURL();
};

}  // namespace engine
