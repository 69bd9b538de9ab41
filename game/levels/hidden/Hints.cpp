#include "game/levels/hidden/Hints.h"

#include "engine/scene/FieldCodecs.h"

namespace game {

void Hints::Reflect(engine::Reflection<Hints>& r) {
    r.Field("canShowHint_", &Hints::canShowHint_);
}

}  // namespace game

using game::Hints;
ENGINE_REFLECT(Hints);
