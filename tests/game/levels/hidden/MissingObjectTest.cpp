#include <functional>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/camera/CameraMotionControls.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/hidden/HiddenLevel.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Timer.h"

using game::GameHandler;
using game::GameState;
using game::LevelType;
using hidden_test::HiddenLevel;
using hidden_test::LevelLayout;

namespace {

std::vector<std::string> ErrorLines() {
    std::vector<std::string> errors;
    for (const std::string& line : engine::LogCapture::Lines())
        if (line.rfind("error: ", 0) == 0) errors.push_back(line);
    return errors;
}

/// Takes a behaviour out of the level before anything of it has run.
void Drop(engine::World& world, engine::Behaviour* behaviour) {
    behaviour->SetEnabled(false);
    world.Destroy(behaviour);
}

/// What the scene leaves out.
struct Missing {
    const char* what;
    std::function<void(HiddenLevel&)> remove;
    const char* error;  // what the one error line says; empty: no error
};

const Missing kMissing[] = {
    {"nothing", [](HiddenLevel&) {}, ""},
    {"the Level_Handler", [](HiddenLevel& l) { Drop(l.world, l.level); }, "no level controller"},
    {"the GameHandler", [](HiddenLevel& l) { l.world.Destroy(&l.gameHandler->gameObject()); }, "no GameHandler"},
    {"the HUD", [](HiddenLevel& l) { l.world.Destroy(&l.hud->gameObject()); }, "no CanvasManager"},
    {"the Timer", [](HiddenLevel& l) { l.hud->TimerObj = l.world.CreateObject("Timer without a clock"); },
     "has no Timer"},
    {"the revive offer", [](HiddenLevel& l) { l.gameHandler->reviveManager = nullptr; }, "reviveManager is empty"},
    {"the hint pop-up", [](HiddenLevel& l) { l.gameHandler->hintsManager = nullptr; }, "hintsManager is empty"},
    {"the icon template", [](HiddenLevel& l) { l.gameHandler->iconsPrefab = nullptr; }, "iconsPrefab is empty"},
    {"the camera controls",
     [](HiddenLevel& l) { Drop(l.world, l.camera->gameObject().GetComponent<game::CameraMotionControls>()); },
     "no CameraMotionControls"},
};

/// The level scene as built, less what `missing` takes out. The removal is carried out in a frame
/// that the game handler sits out, so the level starts as in a scene that never had the object.
HiddenLevel BuildWithout(engine::World& world, const Missing& missing, LevelType kind) {
    HiddenLevel level = HiddenLevel::Build(world, LevelLayout{.type = kind});
    const engine::Ref<GameHandler> handler = level.gameHandler;
    const engine::Ref<game::Level_Handler> controller = level.level;
    handler->SetEnabled(false);
    missing.remove(level);
    world.Frame();
    if (handler) handler->SetEnabled(true);
    level.gameHandler = handler;
    level.level = controller;
    return level;
}

/// A state written and dispatched, as every writer in the game does.
void Enter(GameState state) {
    GameHandler::gameState = state;
    if (GameHandler* handler = GameHandler::instance) handler->StateManager();
}

/// A bound operation of the level controller called, as a HUD button or a reward does.
void Call(const HiddenLevel& level, const char* operation) {
    if (level.level) level.level->gameObject().SendMessage(operation);
}

enum class Ending { Win, Fail };

/// Objective, play, pause, resume, hint, revive, then a win or a loss.
void Play(HiddenLevel& level, Ending ending) {
    engine::World& world = level.world;
    world.Frame();
    Call(level, "StartGamePlay");
    world.Frame();
    Enter(GameState::GamePaused);
    world.Frame();
    Call(level, "GameResumed");
    world.Frame();
    Call(level, "ShowHint");
    world.RunSeconds(4.5f);
    Enter(GameState::Revive);
    world.Frame();
    if (ending == Ending::Win) {
        Call(level, "Revive");
        world.Frame();
        Enter(GameState::LevelComplete);
    } else {
        Enter(GameState::LevelFailed);
    }
    world.RunSeconds(4.0f);
}

TEST(MissingObject, ALevelSceneWithoutAnyOneOfItsObjectsPlaysThroughWithOneErrorLine) {
    for (const Missing& missing : kMissing) {
        for (LevelType kind : {LevelType::GenericLevel, LevelType::BombLevel}) {
            for (Ending ending : {Ending::Win, Ending::Fail}) {
                SCOPED_TRACE(std::string("without ") + missing.what + (kind == LevelType::BombLevel ? ", bombs" : "") +
                             (ending == Ending::Win ? ", won" : ", lost"));
                engine::World world(hidden_test::Options());
                engine::LogCapture::Clear();
                HiddenLevel level = BuildWithout(world, missing, kind);
                Play(level, ending);

                const std::vector<std::string> errors = ErrorLines();
                if (*missing.error == '\0') {
                    EXPECT_TRUE(errors.empty()) << errors.front();
                    game::CanvasManager* hud = game::CanvasManager::instance;
                    EXPECT_TRUE((ending == Ending::Win ? hud->levelComplete : hud->levelFailed)->activeSelf())
                        << "the whole level is played";
                    continue;
                }
                EXPECT_EQ(errors.size(), 1u) << (errors.empty() ? "no error line" : errors.back());
                if (errors.empty()) continue;
                EXPECT_NE(errors[0].find(missing.error), std::string::npos) << errors[0];
                EXPECT_NE(errors[0].find("the scene loaded outside the scene list"), std::string::npos)
                    << "the line names the scene";
            }
        }
    }
}

TEST(MissingObject, AFirstLevelWithoutItsTutorialGuideStillRunsItsClock) {
    engine::World world(hidden_test::Options());
    // With nothing to set up, the level offers the tutorial to a player who has won no level yet.
    HiddenLevel level = HiddenLevel::Build(world, LevelLayout{.candidates = {}});
    level.gameHandler->userGuide = nullptr;
    level.StartPlay();
    EXPECT_TRUE(level.timer->isInitialized);
    const float clock = level.timer->remainingTime;
    world.RunSeconds(1.0f);
    EXPECT_NEAR(level.timer->remainingTime, clock - 1.0f, 0.05f);
    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("GameHandler.userGuide is empty"), std::string::npos) << errors[0];
}

// The first room with a running clock: the tutorial before it holds the clock for its guide.
constexpr int kLivingRoomScene = 3;

TEST(MissingObject, TheLivingRoomWithoutItsReviveOfferIsLostWhenItsTimeRunsOut) {
    engine::World world;
    ASSERT_TRUE(world.Scenes().LoadNow(kLivingRoomScene));
    GameHandler::instance->reviveManager = nullptr;
    engine::LogCapture::Clear();
    ASSERT_TRUE(world.RunUntil([] { return GameHandler::gameState == GameState::GameStart; }, 5.0f))
        << "the objective banner starts play";
    const float levelTime = GameHandler::instance->level_Handler->levelTime;
    ASSERT_TRUE(world.RunUntil([] { return GameHandler::gameState != GameState::GameStart; }, levelTime + 1.0f));
    EXPECT_EQ(GameHandler::gameState, GameState::LevelFailed) << "with no offer to take, the level is lost at once";
    world.RunSeconds(1.5f);
    EXPECT_TRUE(game::CanvasManager::instance->levelFailed->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelCompleted", 0), 0);

    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "error: scene 3 (" + world.Scenes().ScenePath(kLivingRoomScene) +
                             "): GameHandler.reviveManager is empty: no revive offer, the level is lost when its "
                             "time runs out");
}

}  // namespace
