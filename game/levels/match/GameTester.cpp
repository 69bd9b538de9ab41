/*
 * Tools for setting up and inspecting a level's objects, registered as operations so they can be
 * called by name. One group works on allObjects: AddCapsuleCollider gathers the objects, then
 * AddScript and PlaceAllObjectsInAGrid act on them. The other works on this object's own children:
 * GetCollidersInCildern fills two lists, and TurnAllColliderIntotrigger changes what is in them.
 */
#include "game/levels/match/GameTester.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FieldCodecs.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"

namespace game {

void GameTester::PlaceAllObjectsInAGrid() {
    engine::Log("Place Objects");
    // A width below 1 is raised to 1, which avoids a division by zero below.
    const int width = std::max(gridWidth, 1);
    for (size_t i = 0; i < allObjects.size(); ++i) {
        if (!allObjects[i]) continue;
        const int column = int(i) % width, row = int(i) / width;
        // With a width of 4, index 5 lands in column 1, row 1, at (0.75, 0, 2). An empty entry
        // leaves its cell free.
        allObjects[i]->transform().SetPosition({0.75f * float(column), 0.0f, float(row + 1)});
    }
}

// Appends the children of the level's parents to allObjects and adds no collider itself; the
// capsules come from Objects_Hidden::Start after AddScript. The list is not cleared, so a second
// run enters the same objects again.
void GameTester::AddCapsuleCollider() {
    if (!Level_Handler) return;
    for (engine::SceneObject* parent : Level_Handler->multipleObjectsParent)
        if (parent)
            for (engine::Transform* child : parent->transform().children()) allObjects.emplace_back(&child->gameObject());
}

void GameTester::AddScript() {
    // The check leaves existing scripts and their settings alone, and an object listed twice still
    // gets one script.
    for (engine::SceneObject* object : allObjects)
        if (object && !object->GetComponent<Objects_Hidden>()) object->AddComponent<Objects_Hidden>();
}

void GameTester::GetCollidersInCildern() {
    colliders_.clear();
    rigidbodies.clear();
    for (engine::Collider* c : gameObject().GetComponentsInChildren<engine::Collider>(true)) colliders_.emplace_back(c);
    for (engine::Rigidbody* b : gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) rigidbodies.emplace_back(b);
}

// Acts on the stored lists, so run GetCollidersInCildern first if the children have changed.
// Bodies are made kinematic as well, because triggers no longer hold them up and they would fall.
void GameTester::TurnAllColliderIntotrigger() {
    for (engine::Collider* c : colliders_)
        if (c) c->isTrigger = true;
    for (engine::Rigidbody* b : rigidbodies)
        if (b) b->isKinematic = true;
}

void GameTester::Reflect(engine::Reflection<GameTester>& r) {
    r.Field("allObjects", &GameTester::allObjects)
        .Field("gridWidth", &GameTester::gridWidth)
        .Field("colliders_", &GameTester::colliders_)
        .Field("rigidbodies", &GameTester::rigidbodies)
        .Field("Level_Handler", &GameTester::Level_Handler)
        .Operation("PlaceAllObjectsInAGrid", &GameTester::PlaceAllObjectsInAGrid)
        .Operation("AddCapsuleCollider", &GameTester::AddCapsuleCollider)
        .Operation("AddScript", &GameTester::AddScript)
        .Operation("GetCollidersInCildern", &GameTester::GetCollidersInCildern)
        .Operation("TurnAllColliderIntotrigger", &GameTester::TurnAllColliderIntotrigger);
}

}  // namespace game

using game::GameTester;
ENGINE_REFLECT(GameTester);
