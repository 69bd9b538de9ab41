#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The 32 named layers objects sit on, and masks of them. Built in: 0 "Default",
/// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI", 8 "Interactive"; scene files may
/// name further ones.
struct LayerMask {
    static constexpr int kIgnoreRaycast = 2;
    /// Every layer but "Ignore Raycast": what queries hit unless told otherwise.
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycast);
    static constexpr int kEverything = ~0;

    /// The layer's number, or -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
    /// Names a layer (scene files); false if the number is out of range.
    static bool Define(int layer, std::string name);
};

}  // namespace engine
