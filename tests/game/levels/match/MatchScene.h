#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/ScriptedInput.h"
#include "engine/scene/World.h"
#include "support/SceneIndex.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {
class DragRigidbody;
class MatchCamera;
class MatchObjects;
class MatchObjectsHandler;
}  // namespace game

namespace match_test {

/// The heaps of these tests come from the same draws on every run.
constexpr unsigned kSeed = 7;

/// A room of the shipped game with dragging (a match or a sort scene), loaded headless.
struct DragRoom {
    engine::World& world;

    engine::ScriptedInput& input() const;
    game::MatchCamera* pointer() const;
    /// Where `object` appears on screen, in pixels.
    glm::vec2 ScreenPointOf(const glm::vec3& world) const;
    /// The loose objects of the heap, in scene order.
    std::vector<game::DragRigidbody*> Objects() const;
    std::vector<game::DragRigidbody*> ObjectsNamed(const std::string& name) const;
    /// Sets `object` down, still, on the free floor between the heap and the station at `x`,
    /// where nothing hides it from the camera.
    void PutInFront(game::DragRigidbody& object, float x = 0.0f) const;
    /// Drags from where `object` is on screen to `to` over `seconds`, then runs `after` seconds.
    void Drag(game::DragRigidbody& object, glm::vec2 to, float seconds = 0.6f, float after = 0.5f) const;
    /// Runs frames until queued input has played.
    void RunInput() const;
};

/// The toy room, drawn from kSeed: `setUp` may change the controller's fields before its first frame (set-up);
/// then play starts as the objective banner's end does.
struct MatchScene : DragRoom {
    game::MatchObjectsHandler* handler = nullptr;
    game::MatchObjects* station = nullptr;

    static MatchScene Load(engine::World& world, const std::function<void(game::MatchObjectsHandler&)>& setUp = {});

    glm::vec2 Seat() const;
    /// `object` set down in front and dragged onto the station's first seat.
    void DropOnStation(game::DragRigidbody& object, float after = 1.5f) const;
    /// Both objects of every kind in play, kind by kind.
    std::vector<std::vector<game::DragRigidbody*>> Pairs() const;
};

/// World options of these tests: headless, the game's own content.
engine::WorldOptions Options();

}  // namespace match_test
