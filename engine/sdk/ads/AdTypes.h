#pragma once
#include <cstdint>
#include <string>

namespace engine::ads {

/// A banner's size in density-independent units.
struct AdSize {
    int width = 0;
    int height = 0;

    /// The anchored adaptive size for a portrait screen at `width`: the height follows the width
    /// (50 units per 320), within 50 to 90 and at most 15 % of the screen's height.
    static AdSize GetPortraitAnchoredAdaptiveBannerAdSizeWithWidth(int width);
};

enum class AdPosition { Top, Bottom };

/// What a failed load or show says.
struct AdErrorEventArgs {
    std::string message;
};

/// The reward a rewarded ad grants when it has been watched to the end.
struct Reward {
    std::string type;
    double amount = 0.0;
};

/// What an impression earned, in millionths of `currencyCode`.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

}  // namespace engine::ads
