#include "game/frontend/LoadingScreen.h"

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/frontend/SceneFailure.h"

namespace game {

engine::SceneObject* LoadingScreen::Create() {
    auto overlay = engine::Resources::LoadTemplate("LoadingScreen");
    return overlay ? engine::World::Current().Instantiate(*overlay) : nullptr;
}

void LoadingScreen::LoadLevel(int index) { StartRoutine(LoadAsyncrounus(index, 1.0f)); }

engine::Routine LoadingScreen::LoadAsyncrounus(int index, float delay) {
    co_await engine::WaitSeconds{delay};
    // The new scene replaces this one once it has loaded, and the overlay and this routine go
    // with the old one.
    const std::shared_ptr<engine::AsyncOperation> load = engine::LoadSceneAsync(index);
    while (!load->isDone) co_await engine::NextFrame{};
    if (!load->failed()) co_return;
    // The scene that goes on must not stay hidden under "Loading...".
    engine::Destroy(&gameObject());
    SceneFailed(index, load->error);
}

void LoadingScreen::Reflect(engine::Reflection<LoadingScreen>& r) {
    r.Field("sceneindex", &LoadingScreen::sceneindex).Operation("LoadLevel", &LoadingScreen::LoadLevel);
}

}  // namespace game

using game::LoadingScreen;
ENGINE_REFLECT(LoadingScreen);
