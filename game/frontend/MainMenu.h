#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// The main page of the main menu: starts the stored level.
class MainMenu : public engine::Behaviour {
public:
    int sceneOffset = 1;
    engine::Ref<engine::SceneObject> loadingScreen_;

    /// Shows the loading overlay and, 1 s later, asks it for the level stored in "LevelSelected".
    void Play();

    static void Reflect(engine::Reflection<MainMenu>& r);

private:
    engine::Routine LoadLevelWithDelay(float delay);
};

}  // namespace game
