// The hint pop-up of the shipped HUD, pressed through the UI in the first room.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdRewardManager.h"
#include "game/ads/AdsManager.h"
#include "game/camera/CameraMotionControls.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/hidden/Hints.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Timer.h"
#include "support/UiElements.h"

using game::CanvasManager;
using game::GameHandler;
using game::GameState;

namespace {

using test::Child;
using test::CentreOf;

// Owns the world by value and only borrows the HUD and the hint manager from it, so neither
// pointer may be used after the Room is gone.
struct Room {
    engine::World world;
    CanvasManager* hud = nullptr;
    game::Hints* hints = nullptr;

    // Uses EXPECT_ throughout because gtest's ASSERT_ macros return from the function, which a
    // constructor does not allow.
    Room() {
        // The ads facade outlives the splash in the game; here it has no script, so no video.
        engine::SceneObject* ads = world.CreateObject("Ads");
        ads->AddComponent<game::AdsManager>();
        // Has to come before the scene load, which would otherwise take the ads object away with
        // the old scene.
        world.DontDestroyOnLoad(ads);
        EXPECT_TRUE(world.Scenes().LoadNow(3));  // the living room, after the tutorial
        EXPECT_TRUE(world.RunUntil([] { return GameHandler::gameState == GameState::GameStart; }, 10.0f));
        hud = CanvasManager::instance;
        hints = GameHandler::instance->hintsManager;
        GameHandler::instance->cameraControls->autoRotate = false;
        world.RunFrames(10);
    }
    // A null element ends only this helper, not the calling test. The tap is queued, so frames run
    // until the script is idle, for at most 2 s, and one more frame lets the press take effect.
    void Press(engine::SceneObject* element) {
        ASSERT_NE(element, nullptr);
        auto& input = world.Get<engine::InputSystem>()->scripted();
        input.Tap(CentreOf(*element));
        world.RunUntil([&] { return input.Idle(); }, 2.0f);
        world.Frame();
    }
};

}  // namespace

TEST(HintPopup, TheHudsHintButtonOpensItAndItsCloseButtonResumesPlay) {
    Room room;
    ASSERT_NE(room.hints, nullptr);
    room.Press(Child(room.hud->hintParent, "HintButton"));
    EXPECT_TRUE(room.hud->hintPopup->activeSelf());
    EXPECT_EQ(GameHandler::gameState, GameState::GamePaused);
    engine::SceneObject* notice = room.hints->adNotAvailable;
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->activeSelf());
    // The notice comes about one second after opening, so it is still hidden just after the press
    // and 1.2 s leaves some margin.
    room.world.RunSeconds(1.2f);
    EXPECT_TRUE(notice->activeSelf()) << "no video to offer";
    EXPECT_FALSE(room.hints->hintVideoAd->interactable);

    // Read before the close press. One second of play must then take at least 0.9 s off it: from
    // 50 s the clock has to fall below 49.1 s.
    const float left = GameHandler::instance->level_Handler->timer->remainingTime;
    room.Press(Child(room.hud->hintPopup, "Window/Close"));
    EXPECT_FALSE(room.hud->hintPopup->activeSelf());
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    room.world.RunSeconds(1.0f);
    EXPECT_LT(GameHandler::instance->level_Handler->timer->remainingTime, left - 0.9f);
}

TEST(HintPopup, AVideoWatchedToTheEndGrantsTheHint) {
    Room room;
    room.Press(Child(room.hud->hintParent, "HintButton"));
    ASSERT_TRUE(game::AdRewardManager::RM) << "the HUD carries the reward dispatcher";
    const float left = GameHandler::instance->level_Handler->timer->remainingTime;
    // What the ads script reports when the hint video closes with its reward earned.
    game::AdRewardManager::RM->rewardType = game::AdRewardManager::RewardType::Hint;
    // Calls the dispatcher directly with the pop-up open, so the clock is standing. No frame runs
    // before the checks, which is why exactly 15 s can be expected.
    game::AdRewardManager::RM->RewardMananger(true);
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    EXPECT_FLOAT_EQ(GameHandler::instance->level_Handler->timer->remainingTime, left + 15.0f);
    EXPECT_FALSE(room.hints->canShowHint_);
}
