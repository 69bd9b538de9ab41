/*
 * Each Update turns the object by rotateDirection times speed: (0, 2, 0) at speed 1.5 gives 3
 * degrees a frame.
 */
#include "game/movers/Rotate.h"

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"

namespace game {

void Rotate::Update() { transform().Rotate(rotateDirection * speed, engine::Space::Self); }

void Rotate::Reflect(engine::Reflection<Rotate>& r) {
    r.Field("rotateDirection", &Rotate::rotateDirection).Field("speed", &Rotate::speed);
}

}  // namespace game

using game::Rotate;
ENGINE_REFLECT(Rotate);
