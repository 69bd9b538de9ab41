/*
 * Merges the world bounds of an object's renderers into one box; without renderers the starting
 * box is returned unchanged.
 */
#include "game/levels/match/EncapsulateBounds.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

engine::Bounds EncapsulateBounds(engine::SceneObject& object) {
    engine::Bounds box;
    for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>()) box.Encapsulate(renderer->bounds());
    return box;
}

}  // namespace game
