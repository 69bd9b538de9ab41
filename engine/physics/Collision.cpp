/*
 * Finds the other side's scene object through its collider, which must be set.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SceneObject& Collision::gameObject() const { return collider->gameObject(); }

}  // namespace engine
