#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "game/core/LevelController.h"

namespace engine {
class Collider;
class Image;
struct Sprite;
}  // namespace engine

namespace game {

class GameHandler;
class Guide;
class Objects_Hidden;
class ReviveManager;
class Timer;

/// Controller of the hidden-object and bomb levels, driven state by state by GameHandler: picks
/// the variant and the objects to find, builds the icon row, and keeps the books of a won or
/// lost level.
class Level_Handler : public LevelController {
public:
    std::vector<engine::Ref<engine::SceneObject>> multipleObjectsParent;
    std::vector<engine::Ref<engine::SceneObject>> multipleEnvParent;
    std::vector<std::shared_ptr<engine::Sprite>> multipleObjectsIcons;
    engine::Ref<engine::SceneObject> findableObjects;
    std::vector<engine::Ref<Objects_Hidden>> objs_Hidden;
    std::vector<engine::Ref<Objects_Hidden>> objs_Hidden_Copy;
    std::vector<std::shared_ptr<engine::Sprite>> icon_;
    int objectsToBeFound = 5;
    engine::Ref<GameHandler> gameHandler_;
    engine::Ref<Timer> timer;
    std::vector<engine::Ref<engine::Image>> hiddeenObjectsIconCopy;
    int levelSelected = 0;
    int levelCompleted = 0;
    int levelVariant = 0;
    int tutorial = 0;
    std::vector<engine::Ref<engine::Collider>> rb_Cols;
    glm::vec4 trans_Color{1.0f, 1.0f, 1.0f, 0.5f};
    float levelTime = 0.0f;
    int randomNum = 0;
    engine::Ref<Guide> userGuide;
    engine::Ref<ReviveManager> reviveManager;
    // What "LevelSelected" and this level's variant key held at set-up, so that a restart after
    // a win replays the same level with the same object set.
    int levelSelectedAtStart = 1;
    int levelVariantAtStart = 0;

    bool Runs(LevelType kind) const override;
    void Attach(GameHandler& handler) override;
    void SetUp(GameHandler& handler) override;
    void ShowObjective() override;
    void FailLevel() override;
    float LevelTime() const override;
    void RewindCompletedLevel() override;

    virtual void InitLevelhandler(Guide* guide, ReviveManager* revive);
    virtual void InitLevel();
    virtual void LevelObjective();
    void StartGamePlay() override;
    void StartLevel() override;
    void GamePaused() override;
    void GameResumed() override;
    void CameraControl(bool canControl);
    void CheckLevelStatus();
    void LevelComplete() override;
    virtual void LevelFailed();
    virtual void OnLevelFailed();
    void ShowEffects();
    void IsLevelFailed();
    void Revive() override;
    void ShowHint();
    void DisableHintPopup();
    void InitRevive() override;
    void LevelEnded(engine::SceneObject* levelEndStatePopup);
    engine::Routine LoadAdWithDelay(float delay);
    std::vector<int> GenerateRandomList(int listCount, int min, int max);
    void GetFindableObjectsInList();
    void LoadLevel();
    void HandleSpecialLevel();
    void LogLevelStartedEvent(int level);
    void LogLevelCompleteEvent(int level);
    void LogLevelFailedEvent(int level);

    static void Reflect(engine::Reflection<Level_Handler>& r);

private:
    engine::Routine GameCompleteAnim();
    engine::Routine IsLevelFailCoRoutine();
    engine::Routine LevelFailedAfter(float delay);
    void ReportLevelFailed();
    /// Has the game handler run the state just written.
    void Dispatch();
    bool IsBombLevel() const;
    /// Why the chosen variant can't be set up (empty when it can).
    std::string VariantProblem() const;

    bool refused_ = false;  // set-up found the level unplayable
};

}  // namespace game
