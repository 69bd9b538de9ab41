#include "game/levels/hidden/Guide.h"

#include "engine/scene/FieldCodecs.h"

namespace game {

// The guide's steps are not in the game yet; the level runs without it.
void Guide::InitGuide(Level_Handler*) {}

void Guide::Reflect(engine::Reflection<Guide>&) {}

}  // namespace game

using game::Guide;
ENGINE_REFLECT(Guide);
