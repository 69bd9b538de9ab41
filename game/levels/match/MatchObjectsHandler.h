#pragma once
#include "engine/scene/Reflection.h"

namespace game {

class ReviveManager;

/// Controller of the match levels, driven state by state by GameHandler.
class MatchObjectsHandler : public engine::Behaviour {
public:
    engine::Ref<ReviveManager> reviveManager;
    int levelSelected = 1;  // stored "LevelSelected" when the level was set up
    float levelTime = 0.0f;

    virtual void InitMatchObjectsHandler(ReviveManager* revive);
    virtual void InitLevelObjective();
    virtual void StartLevel();
    virtual void GamePaused();
    virtual void InitRevive();
    virtual void LevelComplete();
    virtual void LevelFailed();
    virtual void StartGamePlay();
    virtual void GameResumed();
    virtual void Revive();

    static void Reflect(engine::Reflection<MatchObjectsHandler>& r);
};

}  // namespace game
