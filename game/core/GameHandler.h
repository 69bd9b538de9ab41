#pragma once
#include "engine/scene/Reflection.h"
#include "game/core/GameState.h"

namespace engine {
class Light;
class SceneObject;
}

namespace game {

class Level_Handler;
class LevelController;
class MatchObjectsHandler;
class Guide;
class Hints;
class CameraMotionControls;
class TouchHandler;
class ReviveManager;

/// The one state machine of a level scene: turns the shared game state into a call on the
/// controller of the scene's level kind.
class GameHandler : public engine::Behaviour {
public:
    static inline GameState gameState = GameState::LevelLoading;
    static inline engine::Ref<GameHandler> instance;

    LevelType levelType = LevelType::GenericLevel;
    engine::Ref<Level_Handler> level_Handler;
    engine::Ref<TouchHandler> touchHandler;
    engine::Ref<game::MatchObjectsHandler> MatchObjectsHandler;
    engine::Ref<Guide> userGuide;
    engine::Ref<engine::SceneObject> iconsPrefab;
    engine::Ref<CameraMotionControls> cameraControls;
    engine::Ref<ReviveManager> reviveManager;
    engine::Ref<Hints> hintsManager;
    engine::Ref<engine::Light> directionalLight;
    float mobileSenstivity = 0.0025f;

    void Awake() override;
    void Start() override;

    void StateManager();
    void SetDefaultSenstivity();
    void AdjustLight();

    /// The controller that runs this level, found when it loaded; null before, or when the
    /// scene has none for its kind.
    LevelController* controller() const;

    static void Reflect(engine::Reflection<GameHandler>& r);

private:
    void FindController();

    engine::Ref<LevelController> controller_;
};

}  // namespace game
