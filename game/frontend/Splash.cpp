#include "game/frontend/Splash.h"

#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace game {

void Splash::Start() { StartRoutine(Delay_(3.0f)); }

engine::Routine Splash::Delay_(float remaining) {
    while (remaining > 0.0f) {
        remaining -= engine::Time::deltaTime;
        co_await engine::EndOfFrame{};
    }
    engine::LoadScene(1);
}

void Splash::Reflect(engine::Reflection<Splash>&) {}

}  // namespace game

using game::Splash;
ENGINE_REFLECT(Splash);
