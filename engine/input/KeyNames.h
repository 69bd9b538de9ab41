#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Input.h"

namespace engine {

/// The key's name as recordings and input scripts spell it ("Escape", "LeftShift", "F1").
std::string_view KeyName(Key key);
/// The key with this name, if any.
std::optional<Key> KeyNamed(std::string_view name);
/// Every key name, comma-separated, for messages.
std::string KeyNameList();

}  // namespace engine
