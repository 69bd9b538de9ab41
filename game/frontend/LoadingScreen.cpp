#include "game/frontend/LoadingScreen.h"

#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace game {

engine::SceneObject* LoadingScreen::Create() {
    auto overlay = engine::Resources::LoadTemplate("LoadingScreen");
    return overlay ? engine::World::Current().Instantiate(*overlay) : nullptr;
}

void LoadingScreen::LoadLevel(int index) { StartRoutine(LoadAsyncrounus(index, 1.0f)); }

engine::Routine LoadingScreen::LoadAsyncrounus(int index, float delay) {
    co_await engine::WaitSeconds{delay};
    // The new scene replaces this one (and the overlay with it) once it has loaded.
    engine::LoadSceneAsync(index);
}

void LoadingScreen::Reflect(engine::Reflection<LoadingScreen>& r) {
    r.Field("sceneindex", &LoadingScreen::sceneindex).Operation("LoadLevel", &LoadingScreen::LoadLevel);
}

}  // namespace game

using game::LoadingScreen;
ENGINE_REFLECT(LoadingScreen);
