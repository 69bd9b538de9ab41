#pragma once

namespace game {

/// Where the main menu sits in the scene list: after the splash (0), before the levels, which
/// start one past it (a level's index is its number plus this offset).
inline constexpr int kMainMenuScene = 1;

}  // namespace game
