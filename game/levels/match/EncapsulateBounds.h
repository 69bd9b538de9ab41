#pragma once
#include "engine/scene/Bounds.h"

namespace engine {
class SceneObject;
}

namespace game {

/// The box around everything `object` and its active descendants draw, grown from the empty box
/// at the world origin: the origin is always inside it.
engine::Bounds EncapsulateBounds(engine::SceneObject& object);

}  // namespace game
