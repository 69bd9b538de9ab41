/*
 * Translates between keys and their names through a single table, indexed by the enum's value one
 * way and searched linearly the other.
 */
#include "engine/input/KeyNames.h"

#include <array>

namespace engine {
namespace {

// The order must match Key's enumerators; a shorter list still compiles and leaves empty names at
// the end.
constexpr std::array<std::string_view, size_t(Key::Count)> kNames = {
    "Escape", "Space", "Return", "Backspace", "Left", "Right", "Up", "Down", "LeftShift", "LeftControl", "F1", "F2"};

}  // namespace

std::string_view KeyName(Key key) { return kNames.at(size_t(key)); }

std::optional<Key> KeyNamed(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return Key(i);
    return std::nullopt;
}

std::string KeyNameList() {
    std::string list;
    for (std::string_view name : kNames) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

}  // namespace engine
