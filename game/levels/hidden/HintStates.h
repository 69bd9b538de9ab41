#pragma once

namespace game {

/// How a hint is paid for.
enum class HintStates : int { OnCash = 0, OnVideoAd = 1 };

}  // namespace game
