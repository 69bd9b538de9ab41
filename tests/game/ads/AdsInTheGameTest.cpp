/*
 * Runs the ads through the game's own scenes instead of hand-built objects. The fixture stores the
 * preferences, loads the splash scene and then the first level, and waits until play has begun and
 * a video is loaded; unless told otherwise it also lets the clock run out, so that the revive
 * pop-up opens. The tests then tap HUD elements through scripted input and compare the global game
 * state, the stored cash, the timer and the ad now showing. Time is simulated: nothing moves on
 * unless a test runs frames.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sdk/ads/AdsService.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdRewardManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsMediationScript.h"
#include "game/ads/AdsScene.h"
#include "game/ads/ReviveManager.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/hidden/Timer.h"
#include "support/UiElements.h"

namespace {

using test::Child;

using engine::PlayerPrefs;
using game::CanvasManager;
using game::GameHandler;
using game::GameState;

// Taps the centre of the element. Corners 0 and 2 lie diagonally opposite, so half their sum is
// the middle: (100, 200) and (300, 260) give (200, 230). The three frames afterwards let the tap
// be read and its effects take place. A failed ASSERT leaves this helper but not the test that
// called it.
void Tap(engine::World& world, engine::SceneObject* element) {
    ASSERT_NE(element, nullptr);
    const auto corners = element->GetComponent<engine::RectTransform>()->GetWorldCorners();
    world.Get<engine::InputSystem>()->scripted().Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
    world.RunFrames(3);
}

/// The game from its splash scene, its ads manager woken, then the first level with its clock
/// about to run out and a video loaded.
struct FirstLevel {
    engine::World world{ads_test::Options()};
    CanvasManager* hud = nullptr;

    explicit FirstLevel(int cash, bool runOutOfTime = true) {
        // The preferences go in before the splash scene loads, so that whatever wakes there
        // already finds them.
        PlayerPrefs::SetInt(game::Constant::playerCash, cash);
        PlayerPrefs::SetInt(game::Constant::levelCompleted, 1);  // past the tutorial
        PlayerPrefs::SetInt("ConsentPopUp", 1);                  // the splash lets the ads start
        world.Scenes().LoadNow(0);
        world.RunFrames(2);
        // The splash has to come first: the ads manager wakes there and is kept when this load
        // replaces the scene.
        world.Scenes().LoadNow(2);
        world.RunUntil([] { return GameHandler::gameState == GameState::GameStart; }, 10.0f);
        // The video is awaited before the clock is cut short, so that the video option has
        // something to offer when the pop-up opens. The results of these waits are not looked at
        // here, as gtest's ASSERT macros cannot be used in a constructor; a test that depends on
        // the state asserts it itself.
        world.RunUntil([] { return game::AdsManager::instance && game::AdsManager::instance->HasRewardedVideo(); },
                       10.0f);
        hud = CanvasManager::instance;
        if (!runOutOfTime) return;
        // Half a second is left on the clock, well inside the 2 s allowed for the revive state to
        // come.
        hud->TimerObj->GetComponent<game::Timer>()->remainingTime = 0.5f;
        world.RunUntil([] { return GameHandler::gameState == GameState::Revive; }, 2.0f);
        world.RunFrames(2);
    }
    engine::SceneObject* Option(const char* name) { return Child(hud->revive, std::string("Window/") + name); }
    game::Timer* timer() { return hud->TimerObj->GetComponent<game::Timer>(); }
};

}  // namespace

TEST(AdsInTheGame, TheSplashsAdsManagerOutlivesTheSceneAndTheRevivePopUpPaysWithCash) {
    FirstLevel game(10);  // exactly the cost
    ASSERT_TRUE(game::AdsManager::instance) << "kept across the load";
    ASSERT_EQ(GameHandler::gameState, GameState::Revive);
    ASSERT_TRUE(game.hud->revive->activeSelf());
    EXPECT_TRUE(game.Option("CashOption")->GetComponent<engine::CanvasGroup>()->interactable);
    Tap(game.world, game.Option("CashOption"));
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    // The default of -1 tells a missing entry from cash that was really paid down to 0.
    EXPECT_EQ(PlayerPrefs::GetInt(game::Constant::playerCash, -1), 0);
    // A revive gives 25 s; the bound of 24 leaves room for the time the clock ran past zero and
    // for the frames run after the tap.
    EXPECT_GT(game.timer()->remainingTime, 24.0f);
    EXPECT_FALSE(game.hud->revive->activeSelf());
}

TEST(AdsInTheGame, TheRevivePopUpsVideoCountsDownAndRevivesWhenWatchedToTheEnd) {
    // Without cash the video is the only usable way to revive.
    FirstLevel game(0);
    ASSERT_EQ(GameHandler::gameState, GameState::Revive);
    EXPECT_FALSE(game.Option("CashOption")->GetComponent<engine::CanvasGroup>()->interactable);
    ASSERT_TRUE(game.Option("VideoOption")->GetComponent<engine::CanvasGroup>()->interactable);
    Tap(game.world, game.Option("VideoOption"));
    auto* ads = game.world.Get<engine::ads::AdsService>();
    ASSERT_NE(ads->showing(), nullptr);
    EXPECT_EQ(ads->showing()->kind(), engine::ads::Ad::Kind::Rewarded);
    ASSERT_TRUE(game.world.RunUntil([&] { return !ads->showing(); }, 10.0f));
    // One more frame after the ad has closed, so that its outcome has reached the game before the
    // state is compared.
    game.world.Frame();
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    EXPECT_GT(game.timer()->remainingTime, 24.0f);
}

TEST(AdsInTheGame, TheBannerKeepsTheHudAboveItsStripAndAnInterstitialFollowsTheLevelsEnd) {
    FirstLevel game(0);
    game.world.RunUntil([&] { return game.world.Get<engine::ads::AdsService>()->bannerShown(); }, 15.0f);
    ASSERT_GT(engine::Screen::bottomInset, 0);
    const auto* canvas = game.hud->gameObject().GetComponent<engine::Canvas>();
    // The canvas is centred in what the banner leaves of a 1920 high screen. With an inset of 120
    // the centre is 120 + 1800 / 2 = 1020, against 960 without a banner.
    EXPECT_FLOAT_EQ(canvas->transform().position().y,
                    float(engine::Screen::bottomInset) + (1920.0f - float(engine::Screen::bottomInset)) / 2.0f);

    Tap(game.world, Child(game.hud->revive, "Window/NoThanks"));
    ASSERT_EQ(GameHandler::gameState, GameState::LevelFailed);
    auto* ads = game.world.Get<engine::ads::AdsService>();
    ASSERT_TRUE(game.world.RunUntil([&] { return ads->showing() != nullptr; }, 3.0f)) << "an interstitial 1 s later";
    EXPECT_EQ(ads->showing()->kind(), engine::ads::Ad::Kind::Interstitial);
}

TEST(AdsInTheGame, PausingShowsAnInterstitialAndThenThePausePanel) {
    FirstLevel game(0, /*runOutOfTime=*/false);
    ASSERT_EQ(GameHandler::gameState, GameState::GameStart);
    // Pausing can only show an interstitial that is already loaded, so this is checked before the
    // tap.
    ASSERT_TRUE(game::AdsManager::instance->adsScript->InterstitialLoaded());
    Tap(game.world, Child(game.hud->hUD, "PauseButton"));
    auto* ads = game.world.Get<engine::ads::AdsService>();
    ASSERT_NE(ads->showing(), nullptr);
    EXPECT_EQ(ads->showing()->kind(), engine::ads::Ad::Kind::Interstitial);
    // The game counts as paused while the ad is still up; the pause panel is looked for after the
    // ad has closed.
    EXPECT_EQ(GameHandler::gameState, GameState::GamePaused);
    ASSERT_TRUE(game.world.RunUntil([&] { return !ads->showing(); }, 10.0f));
    game.world.Frame();
    EXPECT_TRUE(game.hud->pausePanel->activeSelf());
    EXPECT_TRUE(engine::LogCapture::Contains("HandleInterstitialClosed event received"));
}
