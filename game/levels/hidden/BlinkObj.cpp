/*
 * Flickers its object through a call that queues itself again: `Start` queues the first `Blink`,
 * and each `Blink` toggles the object and queues the next.
 */
#include "game/levels/hidden/BlinkObj.h"

#include "engine/random/Random.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"

namespace game {

void BlinkObj::Start() { Invoke("Blink", 0.1f); }

float BlinkObj::Period() const {
    if (timer > 0.0f) return timer;
    if (gameObject().activeSelf()) return 0.1f;
    return float(engine::Random::Range(0, 3000)) / 1000.0f;  // [0, 3) s, the same on every build
}

void BlinkObj::Blink() {
    // Read before the toggle, because `Period` goes by the current state: a lit object gets 0.1 s,
    // the time it will stay dark.
    const float period = Period();
    gameObject().SetActive(!gameObject().activeSelf());
    Invoke("Blink", period);
}

void BlinkObj::Reflect(engine::Reflection<BlinkObj>& r) {
    r.Field("timer", &BlinkObj::timer).Operation("Blink", &BlinkObj::Blink);
}

}  // namespace game

using game::BlinkObj;
ENGINE_REFLECT(BlinkObj);
