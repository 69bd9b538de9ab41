#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

namespace game {

/// The in-level HUD: a registry of its panels for the level controllers, and the handlers of
/// the in-level buttons.
class CanvasManager : public engine::Behaviour {
public:
    static inline engine::Ref<CanvasManager> instance;

    engine::Ref<engine::SceneObject> levelComplete;
    engine::Ref<engine::SceneObject> levelFailed;
    engine::Ref<engine::SceneObject> pausePanel;
    engine::Ref<engine::SceneObject> TimerObj;
    engine::Ref<engine::SceneObject> settings;
    engine::Ref<engine::SceneObject> hUD;
    engine::Ref<engine::SceneObject> objective;
    engine::Ref<engine::SceneObject> revive;
    engine::Ref<engine::SceneObject> hintParent;
    engine::Ref<engine::SceneObject> progressBar;
    engine::Ref<engine::SceneObject> hintPopup;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> objectiveText;
    engine::Ref<engine::Text> playerCash;
    engine::Ref<engine::Text> objectMatchTarget_Text;
    engine::Ref<engine::Image> objectiveIcon;
    engine::Ref<engine::Image> hintPointer;
    engine::Ref<engine::SceneObject> loadingScreen;
    int sceneOffset = 1;

    void Awake() override;
    /// Escape (the back key on a phone) pauses and resumes, like the pause button.
    void Update() override;

    void GamePause();
    void Resume();
    void SettingToggle();
    void RestartScene();
    void NextLevel();
    void Home();
    void ShowInterstitial();

    static void Reflect(engine::Reflection<CanvasManager>& r);

private:
    engine::Routine LoadLevelWithDelay(float delay, bool home);
    void DelayedLoad(bool home);
    /// After a win, puts the stored level (and variant) back to what they were when it started.
    void RewindCompletedLevel();
};

}  // namespace game
