/*
 * Waits three seconds of frame time in a routine, then loads the menu and polls the load once a
 * frame until it is done.
 */
#include "game/frontend/Splash.h"

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/frontend/SceneFailure.h"

namespace game {

void Splash::Start() { StartRoutine(Delay_(3.0f)); }

engine::Routine Splash::Delay_(float remaining) {
    while (remaining > 0.0f) {
        remaining -= engine::Time::deltaTime;
        co_await engine::EndOfFrame{};
    }
    const std::shared_ptr<engine::AsyncOperation> load = engine::LoadScene(kMainMenuScene);
    while (!load->isDone) co_await engine::NextFrame{};
    // The outcome is read only after isDone, when the load has settled.
    if (load->failed()) SceneFailed(kMainMenuScene, load->error);
}

void Splash::Reflect(engine::Reflection<Splash>&) {}

}  // namespace game

using game::Splash;
ENGINE_REFLECT(Splash);
