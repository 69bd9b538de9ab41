/*
 * Translates between layer names and numbers through one table of 32 names, built with its
 * defaults on first use and changed by Define.
 */
#include "engine/scene/Layers.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Interactive";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = Names();
    // Unnamed layers never match, and the lowest number wins when two share a name.
    for (int i = 0; i < 32; ++i)
        if (!names[size_t(i)].empty() && names[size_t(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[size_t(layer)] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // "Water" and "UI" give 16 | 32 = 48; unknown names add no bit.
    for (std::string_view n : names)
        if (int layer = NameToLayer(n); layer >= 0) mask |= 1 << layer;
    return mask;
}

bool LayerMask::Define(int layer, std::string name) {
    if (layer < 0 || layer >= 32) return false;
    // Replaces any earlier name, built-in ones included; masks already made keep their bits.
    Names()[size_t(layer)] = std::move(name);
    return true;
}

}  // namespace engine
