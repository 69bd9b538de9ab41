#pragma once
#include "engine/replay/InputScript.h"

namespace app {

/// The game's states by name, for input scripts' wait-state.
engine::GameStates GameStates();
/// Adds the level countdowns to the state hash: game state no object or preference shows.
void AddGameStateToHash();

}  // namespace app
