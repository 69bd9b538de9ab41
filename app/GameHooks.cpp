/*
 * Gives the replay engine its view of the game: the state names input scripts can wait for, with a
 * callback that reads the current one when called, and a state-hash part built from the level
 * timers.
 */
#include "app/GameHooks.h"

#include <array>

#include "engine/replay/StateHash.h"
#include "engine/scene/World.h"
#include "game/core/GameHandler.h"
#include "game/levels/hidden/Timer.h"

namespace app {
namespace {

// In the order of game::GameState.
constexpr std::array<const char*, 8> kStateNames = {"LevelLoading", "InitLevel",     "LevelObjective", "GameStart",
                                                    "GamePaused",   "Revive",        "LevelComplete",  "LevelFailed"};

}  // namespace

engine::GameStates GameStates() {
    return engine::GameStates{{kStateNames.begin(), kStateNames.end()},
                              [] { return std::string(kStateNames.at(size_t(game::GameHandler::gameState))); }};
}

void AddGameStateToHash() {
    engine::StateHash::AddPart("timers", [] {
        std::vector<double> numbers;
        // Both times go in for each timer, so two timers give four numbers and none gives an empty
        // list.
        for (const game::Timer* timer : engine::FindObjectsOfType<game::Timer>(true))
            numbers.insert(numbers.end(), {timer->totalTime, timer->remainingTime});
        return numbers;
    });
}

}  // namespace app
