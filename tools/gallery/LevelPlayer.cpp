/*
 * Turns the state of the running level into at most one move per Step, then sets the game time
 * before which the next may not start. Sort and match levels go to the drag player; other levels
 * try the hidden-level bot first, then a tap on a reachable object, then a camera orbit.
 */
#include "tools/gallery/LevelPlayer.h"

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/bot/AutoPlayer.h"
#include "game/core/GameHandler.h"

namespace gallery {
namespace {

// The bot's pace: taps spaced so that rapid tapping never costs time, drags given time to land.
constexpr double kTapSpacing = 0.4;
constexpr double kDragSpacing = 1.2;

engine::ScriptedInput& Script() { return engine::World::Current().Get<engine::InputSystem>()->scripted(); }

}  // namespace

// The bot gets callbacks that do nothing: one always answers false, the other drops its text.
LevelPlayer::LevelPlayer()
    : hidden_(false, [](engine::SceneObject*, const std::string&) { return false; }, [](const std::string&) {}) {}

void LevelPlayer::Step() {
    const game::GameHandler* gh = game::GameHandler::instance.get();
    // Time alone is not enough: the previous gesture must also have played out before another is
    // added.
    if (!gh || engine::Time::time < nextAction_ || !Script().Idle()) return;
    if (game::GameHandler::gameState != game::GameState::GameStart) return;
    if (gh->levelType == game::LevelType::SortObjects) {
        nextAction_ = engine::Time::time + (drag_.PlaySort(Script()) ? kDragSpacing : kTapSpacing);
        return;
    }
    if (gh->levelType == game::LevelType::MatchObjects) {
        nextAction_ = engine::Time::time + (drag_.PlayMatch(Script()) ? kDragSpacing : kTapSpacing);
        return;
    }
    // Level numbers are scene indices less one. An empty result means the bot has no move of its
    // own, so the tap below gets its turn.
    if (const auto wait = hidden_.Play(engine::ActiveSceneIndex() - 1)) {
        nextAction_ = engine::Time::time + *wait;
        return;
    }
    glm::vec2 point;
    if (game::ReachableObject(point)) {
        Script().Tap(point);
        nextAction_ = engine::Time::time + kTapSpacing;
        return;
    }
    const float w = float(engine::Screen::width), h = float(engine::Screen::height);
    // Nothing in reach: orbit a little and look again.
    const float turn = 0.15f * w;
    // On a 540 x 960 screen this goes from x 189 to 351 and y 432 to about 461.
    Script().Drag({0.5f * w - turn, 0.45f * h}, {0.5f * w + turn, 0.48f * h}, 0.25f);
    nextAction_ = engine::Time::time + 0.6;
}

}  // namespace gallery
