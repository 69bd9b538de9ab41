#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/World.h"
#include "game/core/GameState.h"

namespace engine {
class Camera;
class Light;
class ScriptedInput;
}  // namespace engine

namespace game {
class CanvasManager;
class GameHandler;
class Level_Handler;
class Objects_Hidden;
class ReviveManager;
class Timer;
class TouchHandler;
}  // namespace game

namespace hidden_test {

/// What a hidden-object level made by code holds.
struct LevelLayout {
    game::LevelType type = game::LevelType::GenericLevel;
    std::vector<int> candidates{12};  // per variant
    int objectsToBeFound = 5;
    float levelTime = 60.0f;
    std::string icon = "cup";
};

/// A hidden-object level scene built by code the way a level scene is laid out: camera with its
/// motion controls, directional light, HUD canvas, game handler, revive offer, hints and the
/// level handler with its variants of cubes in a grid in front of the camera.
struct HiddenLevel {
    engine::World& world;
    game::GameHandler* gameHandler = nullptr;
    game::Level_Handler* level = nullptr;
    game::CanvasManager* hud = nullptr;
    game::Timer* timer = nullptr;
    game::ReviveManager* revive = nullptr;
    engine::Camera* camera = nullptr;
    engine::Light* light = nullptr;
    engine::SceneObject* iconRow = nullptr;
    std::vector<engine::SceneObject*> variants{};
    std::vector<engine::SceneObject*> environments{};

    static HiddenLevel Build(engine::World& world, const LevelLayout& layout = {});

    /// Runs the first frame (set-up and objective), then starts play as the objective banner's
    /// animation does, and runs one more frame.
    void StartPlay();
    /// The objects to find, as the level set them up.
    std::vector<game::Objects_Hidden*> Hidden() const;
    game::TouchHandler* touch() const;
    engine::ScriptedInput& input() const;
    /// Where `object` appears on screen, in pixels.
    glm::vec2 ScreenPointOf(const engine::SceneObject& object) const;
    /// A point on screen with nothing findable under it.
    glm::vec2 EmptyPoint() const;
    /// Plays queued input to its end, then one more frame.
    void RunInput();
    /// Queues a tap at `point` and plays it.
    void Tap(glm::vec2 point);
};

/// The world options of these tests: headless, fixed frame time, default screen.
engine::WorldOptions Options();

}  // namespace hidden_test
