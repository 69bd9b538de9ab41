#pragma once
#include <vector>

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class Level_Handler;

/// Level building for hidden-object levels, commands run on a scene file with hideout-tool.
class GameTester : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> allObjects;
    int gridWidth = 1;
    std::vector<engine::Ref<engine::Collider>> colliders_;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
    engine::Ref<game::Level_Handler> Level_Handler;

    /// `allObjects` in rows of `gridWidth`, 0.75 apart along x and 1 along z from z = 1.
    void PlaceAllObjectsInAGrid();
    /// `allObjects` = the candidates of every variant of `Level_Handler`, in order.
    void AddCapsuleCollider();
    /// Makes each of `allObjects` findable.
    void AddScript();
    void GetCollidersInCildern();
    void TurnAllColliderIntotrigger();

    static void Reflect(engine::Reflection<GameTester>& r);
};

}  // namespace game
