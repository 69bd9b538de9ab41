#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"

namespace engine {
class SceneObject;
}

namespace game {

/// The loading overlay: asked by message, it loads a scene in the background after a pause. If
/// the scene can't be loaded, the overlay goes and the game returns to the main menu.
class LoadingScreen : public engine::Behaviour {
public:
    int sceneindex = 0;

    /// Creates the overlay from the game's resources at the scene's root; null if it can't be built.
    static engine::SceneObject* Create();

    void LoadLevel(int sceneindex);
    engine::Routine LoadAsyncrounus(int index, float delay);

    static void Reflect(engine::Reflection<LoadingScreen>& r);
};

}  // namespace game
