/*
 * Checks which controller method GameHandler calls for each game state and level kind. Recording
 * subclasses stand in for the level controllers and the revive manager, and append a name to the
 * shared calls list instead of running a level. A test sets the static GameHandler::gameState,
 * calls StateManager or runs a frame, and compares the list. The first dispatch in LevelLoading
 * looks up the controllers, so the other states need it to have happened before. Screen-dependent
 * sensitivity and the light setup are checked separately.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "game/ads/ReviveManager.h"
#include "game/camera/CameraMotionControls.h"
#include "game/core/GameHandler.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/match/MatchObjectsHandler.h"

using game::GameHandler;
using game::GameState;
using game::LevelType;

namespace {

// Shared by the recorders of all tests and never reset by them, so a test has to clear it right
// before the dispatch it wants to observe.
std::vector<std::string> calls;

// Recorder for generic and bomb levels. Apart from InitLevelhandler the overrides don't call the
// base, so no real level content is needed.
struct RecordingLevelHandler : game::Level_Handler {
    void InitLevelhandler(game::Guide* g, game::ReviveManager* r) override {
        // The base call has to stay: it passes on the revive manager, which the loading test then
        // expects in the handler.
        Level_Handler::InitLevelhandler(g, r);
        calls.push_back("Level_Handler.InitLevelhandler");
    }
    void InitLevel() override { calls.push_back("Level_Handler.InitLevel"); }
    void LevelObjective() override { calls.push_back("Level_Handler.LevelObjective"); }
    void StartLevel() override { calls.push_back("Level_Handler.StartLevel"); }
    void GamePaused() override { calls.push_back("Level_Handler.GamePaused"); }
    void LevelComplete() override { calls.push_back("Level_Handler.LevelComplete"); }
    // LevelFailed and OnLevelFailed are recorded under different names because generic levels are
    // sent to the first and bomb levels to the second.
    void LevelFailed() override { calls.push_back("Level_Handler.LevelFailed"); }
    void OnLevelFailed() override { calls.push_back("Level_Handler.OnLevelFailed"); }
};

// Recorder for match levels. It ignores the revive manager it is given and never runs the base
// methods.
struct RecordingMatchHandler : game::MatchObjectsHandler {
    void InitMatchObjectsHandler(game::ReviveManager*) override { calls.push_back("Match.InitMatchObjectsHandler"); }
    void InitLevelObjective() override { calls.push_back("Match.InitLevelObjective"); }
    void StartLevel() override { calls.push_back("Match.StartLevel"); }
    void GamePaused() override { calls.push_back("Match.GamePaused"); }
    void InitRevive() override { calls.push_back("Match.InitRevive"); }
    void LevelComplete() override { calls.push_back("Match.LevelComplete"); }
    void LevelFailed() override { calls.push_back("Match.LevelFailed"); }
};

struct RecordingRevive : game::ReviveManager {
    void InitRevive() override { calls.push_back("ReviveManager.InitRevive"); }
};

// Plain pointers into objects owned by the world passed to BuildLevel; they are valid only as long
// as that world is.
struct Level {
    GameHandler* handler;
    engine::SceneObject* camera;
};

// Both kinds of controller are put into the scene whatever the type, so a correct call list shows
// that the level kind made the choice and not the mere presence of a controller.
Level BuildLevel(engine::World& world, LevelType type) {
    auto* camera = world.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<game::CameraMotionControls>();
    world.CreateObject("Level")->AddComponent<RecordingLevelHandler>();
    world.CreateObject("Match")->AddComponent<RecordingMatchHandler>();
    auto* gh = world.CreateObject("GameHandler")->AddComponent<GameHandler>();
    // Has to be set before the first dispatch, which picks the controller by this value.
    gh->levelType = type;
    gh->reviveManager = world.CreateObject("Revive")->AddComponent<RecordingRevive>();
    return {gh, camera};
}

// Runs each of the 8 states for each of the 4 kinds, 32 combinations in all, with a new world for
// each so that no state carries over.
TEST(GameHandler, DispatchesEveryStateForEveryLevelKind) {
    using S = GameState;
    using L = LevelType;
    struct Row {
        S state;
        std::vector<std::string> generic, bomb, match, sort;
    };
    // A sort level calls no controller in any state, so the list stays empty for it.
    const std::vector<std::string> none;
    // Serves two rows: LevelLoading goes on into InitLevel within the same call, so both produce
    // the same two calls in this order.
    const std::vector<std::string> hiddenInit{"Level_Handler.InitLevelhandler", "Level_Handler.InitLevel"};
    // The columns differ in more than the controller. On Revive, generic and bomb levels go to the
    // ReviveManager, while a match level handles it itself; on failure a bomb level gets
    // OnLevelFailed.
    const Row rows[] = {
        {S::LevelLoading, hiddenInit, hiddenInit, {"Match.InitMatchObjectsHandler"}, none},
        {S::InitLevel, hiddenInit, hiddenInit, {"Match.InitMatchObjectsHandler"}, none},
        {S::LevelObjective, {"Level_Handler.LevelObjective"}, {"Level_Handler.LevelObjective"}, {"Match.InitLevelObjective"}, none},
        {S::GameStart, {"Level_Handler.StartLevel"}, {"Level_Handler.StartLevel"}, {"Match.StartLevel"}, none},
        {S::GamePaused, {"Level_Handler.GamePaused"}, {"Level_Handler.GamePaused"}, {"Match.GamePaused"}, none},
        {S::Revive, {"ReviveManager.InitRevive"}, {"ReviveManager.InitRevive"}, {"Match.InitRevive"}, none},
        {S::LevelComplete, {"Level_Handler.LevelComplete"}, {"Level_Handler.LevelComplete"}, {"Match.LevelComplete"}, none},
        {S::LevelFailed, {"Level_Handler.LevelFailed"}, {"Level_Handler.OnLevelFailed"}, {"Match.LevelFailed"}, none},
    };
    for (const Row& row : rows) {
        for (L kind : {L::GenericLevel, L::BombLevel, L::MatchObjects, L::SortObjects}) {
            engine::World world;
            Level level = BuildLevel(world, kind);
            // Controllers are found in the loading step; the other states need them already.
            if (row.state != S::LevelLoading) {
                // The new handler is still in LevelLoading, so this call finds the controllers and
                // moves on to InitLevel.
                level.handler->StateManager();
                EXPECT_EQ(GameHandler::gameState, S::InitLevel);
            }
            // Drops the init calls made by the loading step above, which would otherwise precede
            // the expected ones.
            calls.clear();
            GameHandler::gameState = row.state;
            level.handler->StateManager();
            const auto& expected = kind == L::GenericLevel ? row.generic
                                   : kind == L::BombLevel  ? row.bomb
                                   : kind == L::MatchObjects ? row.match
                                                             : row.sort;
            EXPECT_EQ(calls, expected) << "state " << int(row.state) << " kind " << int(kind);
        }
    }
}

// The instance and the LevelLoading state are already there once the component is added; the
// controllers are found only when the first frame runs Start.
TEST(GameHandler, LoadingFindsTheControllersAndStartRunsTheFirstDispatch) {
    engine::World world;
    Level level = BuildLevel(world, LevelType::GenericLevel);
    EXPECT_EQ(GameHandler::instance.get(), level.handler);
    EXPECT_EQ(GameHandler::gameState, GameState::LevelLoading);
    calls.clear();
    world.Frame();  // Start: AdjustLight, StateManager
    EXPECT_EQ(calls, (std::vector<std::string>{"Level_Handler.InitLevelhandler", "Level_Handler.InitLevel"}));
    EXPECT_NE(level.handler->level_Handler.get(), nullptr);
    EXPECT_EQ(level.handler->cameraControls.get(), level.camera->GetComponent<game::CameraMotionControls>());
    // Shows that the revive manager reached the level handler through InitLevelhandler.
    EXPECT_EQ(level.handler->level_Handler->reviveManager.get(), level.handler->reviveManager.get());
}

// Contrasts two kinds that call nothing: a sort level still advances from LevelLoading to
// InitLevel, whereas a value outside the known kinds leaves the state where it was.
TEST(GameHandler, ASortLevelStaysInInitLevelAndAnUnknownKindDispatchesNothing) {
    engine::World world;
    Level level = BuildLevel(world, LevelType::SortObjects);
    world.Frame();
    EXPECT_EQ(GameHandler::gameState, GameState::InitLevel);
    level.handler->levelType = LevelType(9);
    // Put back to LevelLoading because the frame above has already moved it on; only then can the
    // check show that the unknown kind doesn't advance.
    GameHandler::gameState = GameState::LevelLoading;
    calls.clear();
    level.handler->StateManager();
    EXPECT_EQ(GameHandler::gameState, GameState::LevelLoading);
    EXPECT_TRUE(calls.empty());
}

// The error must appear once, although StateManager runs eight times per case: once in the first
// frame and seven times in the loop. A sort level needs no controller and so expects no error.
TEST(GameHandler, ALevelWithoutAControllerForItsKindSaysSoOnceAndDispatchesNothing) {
    struct Case {
        LevelType kind;
        size_t errors;
    };
    for (Case c : {Case{LevelType::GenericLevel, 1}, Case{LevelType::BombLevel, 1}, Case{LevelType::MatchObjects, 1},
                   Case{LevelType::SortObjects, 0}}) {
        engine::World world;
        // Cleared after the world is built, so that the counts below cover this case alone.
        engine::LogCapture::Clear();
        // Each controller present runs a kind other than the scene's.
        if (c.kind == LevelType::MatchObjects) world.CreateObject("Level")->AddComponent<RecordingLevelHandler>();
        else world.CreateObject("Match")->AddComponent<RecordingMatchHandler>();
        auto* gh = world.CreateObject("GameHandler")->AddComponent<GameHandler>();
        gh->levelType = c.kind;
        // The revive manager is present on purpose: the Revive state must not reach it either when
        // the level controller is missing.
        gh->reviveManager = world.CreateObject("Revive")->AddComponent<RecordingRevive>();
        calls.clear();
        world.Frame();
        EXPECT_EQ(GameHandler::gameState, GameState::InitLevel) << "kind " << int(c.kind);
        EXPECT_EQ(gh->controller(), nullptr);
        // LevelLoading is left out, since the frame above has already gone through it.
        for (GameState state : {GameState::InitLevel, GameState::LevelObjective, GameState::GameStart,
                                GameState::GamePaused, GameState::Revive, GameState::LevelComplete,
                                GameState::LevelFailed}) {
            GameHandler::gameState = state;
            gh->StateManager();
        }
        EXPECT_TRUE(calls.empty()) << "kind " << int(c.kind);
        EXPECT_EQ(engine::LogCapture::Count("error: the scene loaded outside the scene list: GameHandler finds no "
                                            "level controller for its level kind " +
                                            std::to_string(int(c.kind))),
                  c.errors)
            << "kind " << int(c.kind);
        // Counts errors of any wording, so together with the check above it rules out a second,
        // different message.
        EXPECT_EQ(engine::LogCapture::Count("error: "), c.errors);
    }
}

// A narrower screen gets a higher value: 720 wide is scaled by 1080 / 720 = 1.5, which gives about
// 0.0053 against 0.0035 at 1080. It is ready as soon as the component is added.
TEST(GameHandler, SensitivityScalesWithTheScreen) {
    struct Case {
        int w, h;
        float expected;
    };
    for (Case c : {Case{1080, 1920, 0.0025f * std::sqrt(2.0f)}, Case{720, 1280, 0.0025f * 1.5f * std::sqrt(2.0f)}}) {
        engine::WorldOptions options;
        options.screenWidth = c.w;
        options.screenHeight = c.h;
        engine::World world(options);
        auto* gh = world.CreateObject("GameHandler")->AddComponent<GameHandler>();
        EXPECT_NEAR(gh->mobileSenstivity, c.expected, 1e-7f) << c.w << "x" << c.h;
    }
}

// The point light is created before the sun, so picking simply the first light would fail, and the
// second sun shows that later directional lights stay where they are.
TEST(GameHandler, AdjustLightHangsTheFirstDirectionalLightUnderTheCamera) {
    engine::World world;
    Level level = BuildLevel(world, LevelType::SortObjects);
    auto* point = world.CreateObject("Point")->AddComponent<engine::Light>();
    point->type = engine::LightType::Point;
    auto* sun = world.CreateObject("Sun")->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    auto* second = world.CreateObject("Second sun")->AddComponent<engine::Light>();
    second->type = engine::LightType::Directional;
    level.handler->AdjustLight();
    EXPECT_EQ(level.handler->directionalLight.get(), sun);
    EXPECT_EQ(sun->transform().parent(), &level.camera->transform());
    EXPECT_EQ(second->transform().parent(), nullptr);
    EXPECT_EQ(point->transform().parent(), nullptr);

    // A scene without lights: AdjustLight has to return normally and leave directionalLight empty.
    engine::World dark;
    Level unlit = BuildLevel(dark, LevelType::SortObjects);
    unlit.handler->AdjustLight();
    EXPECT_EQ(unlit.handler->directionalLight.get(), nullptr);
}

}  // namespace
