#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "game/core/LevelController.h"

namespace engine {
class Collider;
}

namespace game {

class CanvasManager;
class MatchCamera;
class MatchObjects;
class ReviveManager;
class Timer;

/// Controller of the match levels, driven state by state by GameHandler: puts pairs of the
/// chosen kinds into the heap, runs the drag input and the clock, and keeps the books of a won
/// or lost level.
class MatchObjectsHandler : public LevelController {
public:
    engine::Ref<MatchCamera> matchCamera;
    engine::Ref<engine::SceneObject> objectsParent;
    std::vector<engine::Ref<engine::SceneObject>> allObjects;
    std::vector<engine::Ref<engine::SceneObject>> activeObjects;
    std::vector<int> randomNumList;
    engine::Ref<ReviveManager> reviveManager;
    glm::vec3 minRandomRange{0.0f};
    glm::vec3 maxRandomRange{0.0f};
    float levelTime = 0.0f;
    engine::Ref<Timer> timer;
    engine::Ref<engine::Collider> matchObjectCol;
    engine::Ref<MatchObjects> matchObjects;
    int objectsAllowed = 0;
    int objectToCollect = 0;
    int levelCompleted = 0;
    int levelSelected = 1;
    engine::Ref<CanvasManager> canvasManager;
    // Stored "LevelSelected" at set-up, so that a restart after a win replays this level.
    int levelSelectedAtStart = 1;

    bool Runs(LevelType kind) const override;
    void Attach(GameHandler& handler) override;
    void SetUp(GameHandler& handler) override;
    void ShowObjective() override;
    void FailLevel() override;
    float LevelTime() const override;
    void RewindCompletedLevel() override;

    virtual void InitMatchObjectsHandler(ReviveManager* revive);
    virtual void InitLevelObjective();
    void StartGamePlay() override;
    void StartLevel() override;
    void GamePaused() override;
    void GameResumed() override;
    void CameraControl(bool canControl);
    /// The station matched a pair of `objectsMatched`; `levelCompleted` when its count reached
    /// the objective. True when the level is won.
    bool IsLevelComplete(const std::string& objectsMatched, bool levelCompleted);
    void InitRevive() override;
    void Revive() override;
    void LevelComplete() override;
    virtual void LevelFailed();
    void LevelEnded(engine::SceneObject* levelEndStatePopup);
    void GenerateRandomNumList(int min, int max, int listCount);
    void InitObjects();
    void RandomlyPositionObjects(engine::SceneObject* obj);
    void LogLevelStartedEvent(int level);
    void LogLevelCompleteEvent(int level);
    void LogLevelFailedEvent(int level);

    static void Reflect(engine::Reflection<MatchObjectsHandler>& r);

private:
    engine::Routine GameCompleteAnim();
    engine::Routine LoadAdWithDelay(float delay);
    void Dispatch();
};

}  // namespace game
