/*
 * Names the states a level passes through and the kinds that decide its controller.
 */
#pragma once

namespace game {

enum class GameState : int {
    LevelLoading = 0,
    InitLevel = 1,
    LevelObjective = 2,
    GameStart = 3,
    GamePaused = 4,
    // Time is up, but play can still go on.
    Revive = 5,
    LevelComplete = 6,
    LevelFailed = 7,
};

enum class LevelType : int {
    GenericLevel = 0,
    BombLevel = 1,
    MatchObjects = 2,
    SortObjects = 3,
};

}  // namespace game
