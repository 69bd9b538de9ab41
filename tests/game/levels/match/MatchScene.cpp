/*
 * Loads a match room into a known state and plays it through scripted input, so that tests can act
 * as a player does. Load seeds the random draws, loads the scene, lets the caller adjust the
 * handler and starts play; the room helpers then turn world points into screen points, queue drags
 * and run frames until these have played. They all act on the one World held by reference, which
 * must outlive the scene object. Object lists are gathered afresh on each call and own nothing.
 */
#include "game/levels/match/MatchScene.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameHandler.h"
#include "game/levels/match/DragRigidbody.h"
#include "game/levels/match/MatchCamera.h"
#include "game/levels/match/MatchObjects.h"
#include "game/levels/match/MatchObjectsHandler.h"

namespace match_test {

engine::ScriptedInput& DragRoom::input() const { return world.Get<engine::InputSystem>()->scripted(); }

game::MatchCamera* DragRoom::pointer() const { return world.FindObjectOfType<game::MatchCamera>(); }

glm::vec2 DragRoom::ScreenPointOf(const glm::vec3& point) const {
    return glm::vec2(engine::Camera::main()->WorldToScreenPoint(point));
}

std::vector<game::DragRigidbody*> DragRoom::Objects() const {
    std::vector<game::DragRigidbody*> loose;
    // The parent's name decides what is loose: an object without a parent, or under another one,
    // is left out.
    for (game::DragRigidbody* d : world.FindObjectsOfType<game::DragRigidbody>())
        if (d->gameObject().transform().parent() && d->gameObject().transform().parent()->gameObject().name ==
                                                        "Active Object Holder")
            loose.push_back(d);
    return loose;
}

std::vector<game::DragRigidbody*> DragRoom::ObjectsNamed(const std::string& name) const {
    std::vector<game::DragRigidbody*> named = Objects();
    std::erase_if(named, [&](game::DragRigidbody* d) { return d->gameObject().name != name; });
    return named;
}

void DragRoom::PutInFront(game::DragRigidbody& object, float x) const {
    // Position, rotation and both velocities are all reset; leftover motion would carry the object
    // off during the 0.3 s in which it settles.
    object.transform().SetPosition({x, 0.05f, -0.35f});
    // glm's constructor takes w first, so this is the identity rotation.
    object.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    object.rigidbody->SetVelocity(glm::vec3(0.0f));
    object.rigidbody->SetAngularVelocity(glm::vec3(0.0f));
    world.RunSeconds(0.3f);
}

void DragRoom::Drag(game::DragRigidbody& object, glm::vec2 to, float seconds, float after) const {
    // The start point is computed now, so the object must be in view and near rest when this is
    // called.
    input().Drag(ScreenPointOf(object.colliders[0]->bounds().center), to, seconds);
    RunInput();
    world.RunSeconds(after);
}

void DragRoom::RunInput() const {
    while (!input().Idle()) world.Frame();
    // One more frame after the queue runs empty lets the room respond to the last input.
    world.Frame();
}

MatchScene MatchScene::Load(engine::World& world, const std::function<void(game::MatchObjectsHandler&)>& setUp) {
    MatchScene scene{{world}};
    // Seeding comes before the load, so that draws made while loading or in the first frame are
    // repeatable.
    engine::Random::SeedSession(kSeed);
    world.Scenes().LoadNow(test::SceneIndex(world, "scenes/match1.json"));
    scene.handler = world.FindObjectOfType<game::MatchObjectsHandler>();
    // An empty function is allowed and leaves the scene's own values in place.
    if (setUp) setUp(*scene.handler);
    world.Frame();  // set-up and objective
    scene.station = scene.handler->matchObjects;
    scene.handler->StartGamePlay();
    world.Frame();
    return scene;
}

glm::vec2 MatchScene::Seat() const { return ScreenPointOf(station->object1Pos->transform().position()); }

void MatchScene::DropOnStation(game::DragRigidbody& object, float after) const {
    PutInFront(object);
    Drag(object, Seat(), 0.6f, after);
}

std::vector<std::vector<game::DragRigidbody*>> MatchScene::Pairs() const {
    std::vector<std::vector<game::DragRigidbody*>> pairs;
    // Lists follow the order of activeObjects and match by name. An object no longer under the
    // holder drops out, so tests fetch the pairs before they move anything.
    for (engine::SceneObject* kind : handler->activeObjects) pairs.push_back(ObjectsNamed(kind->name));
    return pairs;
}

engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.headless = true;
    return options;
}

}  // namespace match_test
