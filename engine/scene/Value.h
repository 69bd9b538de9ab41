#pragma once
#include <string>
#include <variant>

namespace engine {

/// The single argument of a by-name call (SendMessage, button clicks, animation events).
using Value = std::variant<std::monostate, int, float, bool, std::string>;

}  // namespace engine
