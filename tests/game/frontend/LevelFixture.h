#pragma once
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/match/MatchObjectsHandler.h"

namespace frontend_test {

/// What the controllers were asked to do, in order.
extern std::vector<std::string> calls;

/// A hidden-object controller that keeps the real set-up and play switches but records the steps
/// that would need a whole furnished room.
struct RecordingLevel : game::Level_Handler {
    void InitLevel() override { calls.push_back("InitLevel"); }
    void LevelObjective() override { calls.push_back("LevelObjective"); }
    void StartLevel() override { calls.push_back("StartLevel"); }
    void GamePaused() override;
    void LevelComplete() override { calls.push_back("LevelComplete"); }
    void LevelFailed() override { calls.push_back("LevelFailed"); }
    void OnLevelFailed() override { calls.push_back("OnLevelFailed"); }
};

struct RecordingMatch : game::MatchObjectsHandler {
    void InitMatchObjectsHandler(game::ReviveManager* revive) override;
    void GamePaused() override { calls.push_back("Match.GamePaused"); }
    void StartGamePlay() override { calls.push_back("Match.StartGamePlay"); }
    void GameResumed() override { calls.push_back("Match.GameResumed"); }
    void LevelFailed() override { calls.push_back("Match.LevelFailed"); }
};

/// A level scene built by code: its GameHandler, the controller for `kind` and a CanvasManager
/// with the panels the flow touches. The first frame has run (the level is set up).
struct Level {
    explicit Level(engine::World& world, game::LevelType kind);

    game::GameHandler* handler = nullptr;
    game::CanvasManager* canvas = nullptr;
};

/// The small content folder with its own scene list: splash, menu and three level scenes.
engine::WorldOptions TestContent();

}  // namespace frontend_test
