#pragma once
#include "engine/scene/Reflection.h"
#include "game/core/LevelController.h"

namespace game {

class ReviveManager;

/// Controller of the match levels, driven state by state by GameHandler.
class MatchObjectsHandler : public LevelController {
public:
    engine::Ref<ReviveManager> reviveManager;
    int levelSelected = 1;  // stored "LevelSelected" when the level was set up
    float levelTime = 0.0f;

    bool Runs(LevelType kind) const override;
    void Attach(GameHandler& handler) override;
    void SetUp(GameHandler& handler) override;
    void ShowObjective() override;
    void FailLevel() override;
    float LevelTime() const override;
    void RewindCompletedLevel() override;

    virtual void InitMatchObjectsHandler(ReviveManager* revive);
    virtual void InitLevelObjective();
    void StartLevel() override;
    void GamePaused() override;
    void InitRevive() override;
    void LevelComplete() override;
    virtual void LevelFailed();
    void StartGamePlay() override;
    void GameResumed() override;
    void Revive() override;

    static void Reflect(engine::Reflection<MatchObjectsHandler>& r);
};

}  // namespace game
