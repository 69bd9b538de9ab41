/*
 * Shows the reason before asking for the menu, which is loaded only if the scene list reaches it.
 */
#include "game/frontend/SceneFailure.h"

#include "engine/scene/SceneManager.h"
#include "game/frontend/ErrorNotice.h"

namespace game {

void SceneFailed(int sceneIndex, const std::string& reason) {
    ErrorNotice::Show(reason);
    if (sceneIndex != kMainMenuScene && engine::SceneCount() > kMainMenuScene) engine::LoadScene(kMainMenuScene);
}

}  // namespace game
