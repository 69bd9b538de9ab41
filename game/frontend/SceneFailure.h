#pragma once
#include <string>

#include "game/frontend/SceneList.h"

namespace game {

/// A scene that could not be loaded or cannot be played: `reason` goes on screen and the game
/// goes back to the main menu, unless the menu itself is what failed (then the current scene
/// stays, under the notice).
void SceneFailed(int sceneIndex, const std::string& reason);

}  // namespace game
