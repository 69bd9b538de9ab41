#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "game/core/LevelController.h"

namespace game {

class CanvasManager;
class SortObjectsHandler;

/// Controller of the sort levels: play starts at once, with no objective and no clock, and the
/// level is won when the heap has nothing left to sort. The sort code itself knows nothing of
/// the game's state; this is where the level is started, paused and won.
class SortLevel : public LevelController {
public:
    /// The level's sort code; if empty, the first in the scene at set-up.
    engine::Ref<SortObjectsHandler> sortObjects;
    engine::Ref<CanvasManager> canvasManager;
    int levelCompleted = 0;
    int levelSelected = 1;
    // Stored "LevelSelected" at set-up, so that a restart after a win replays this level.
    int levelSelectedAtStart = 1;

    bool Runs(LevelType kind) const override;
    void Attach(GameHandler& handler) override;
    void SetUp(GameHandler& handler) override;
    void ShowObjective() override;
    void StartGamePlay() override;
    void StartLevel() override;
    void GamePaused() override;
    void GameResumed() override;
    void InitRevive() override;
    void Revive() override;
    void LevelComplete() override;
    void FailLevel() override;
    float LevelTime() const override;
    void RewindCompletedLevel() override;

    static void Reflect(engine::Reflection<SortLevel>& r);

private:
    void DragInput(bool on);
    engine::Routine GameCompleteAnim();
    engine::Routine LoadAdWithDelay(float delay);
};

}  // namespace game
