/*
 * Follows the revive offer from the moment the clock runs out until the level goes on or is lost.
 * The length of the level decides which options are there at the start: the first video loads at
 * about 6 s, so a clock of 8 s opens the offer with a video and one of 3 s without. From there the
 * tests pay, close, watch or simply let the 5 s of each option drain, and check the fills, the
 * groups and the global game state. Changes to the simulated network are made after the build but
 * before the first poll.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/sdk/ads/AdsService.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ads/AdRewardManager.h"
#include "game/ads/AdsMediationScript.h"
#include "game/ads/ReviveLevel.h"
#include "game/ads/ReviveManager.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"
#include "game/levels/hidden/Timer.h"

namespace {

using ads_test::ReviveLevel;
using ads_test::Unusable;
using ads_test::Usable;
using engine::PlayerPrefs;
using game::GameHandler;
using game::GameState;

// The clock runs out after 8 s: the first video (asked for at 5 s) is loaded by then.
constexpr float kAfterTheVideoLoads = 8.0f;
// Runs out at 3 s: the video arrives 3 s after the offer opened.
constexpr float kBeforeTheVideoLoads = 3.0f;

}  // namespace

TEST(ReviveManager, CashMakesItsOptionUsableFromExactlyTheCostAndPayingRevivesForTwentyFiveSeconds) {
    // One below the cost, exactly the cost, and more than the cost, which leaves 30 of 80.
    for (int cash : {49, 50, 80}) {
        engine::World world(ads_test::Options());
        ReviveLevel r = ReviveLevel::Build(world, kBeforeTheVideoLoads, cash);
        ASSERT_TRUE(r.RunUntilOfferOpens());
        world.Frame();
        EXPECT_EQ(Usable(*r.cashOption), cash >= 50) << cash;
        EXPECT_TRUE(Unusable(*r.videoOption)) << "no video yet";
        if (cash < 50) continue;
        // The clock stops slightly below zero, and the revive adds to that value. At -0.02 the
        // overshoot is 0.02 and the new time is 24.98, not 25.
        const float overshoot = -r.level.timer->remainingTime;
        r.level.revive->UseStarToRevive();
        EXPECT_EQ(PlayerPrefs::GetInt(game::Constant::playerCash, -1), cash - 50);
        EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
        EXPECT_NEAR(r.level.timer->remainingTime, 25.0f - overshoot, 0.05f);
        EXPECT_FALSE(r.level.revive->gameObject().activeSelf());
    }
}

TEST(ReviveManager, CloseLosesTheLevelAtOnceWhileAnOptionIsUsable) {
    engine::World world(ads_test::Options());
    ReviveLevel r = ReviveLevel::Build(world, kAfterTheVideoLoads, 100);
    ASSERT_TRUE(r.RunUntilOfferOpens());
    // A frame lets the offer bring its options up to date before they are inspected.
    world.Frame();
    ASSERT_TRUE(Usable(*r.cashOption));
    ASSERT_TRUE(Usable(*r.videoOption));
    // Closing does not wait for the 5 s of the two usable options to pass.
    r.level.revive->CloseRevive();
    EXPECT_EQ(GameHandler::gameState, GameState::LevelFailed);
    EXPECT_FALSE(r.level.revive->gameObject().activeSelf());
}

TEST(ReviveManager, WithBothOptionsTheLevelIsLostOnlyWhenTheLastOneLapses) {
    engine::World world(ads_test::Options());
    ReviveLevel r = ReviveLevel::Build(world, kAfterTheVideoLoads, 100);
    ASSERT_TRUE(r.RunUntilOfferOpens());
    // Half of the 5 s is gone, so half of the fill is left; the tolerance of 0.02 stands for 0.1
    // s.
    world.RunSeconds(2.5f);
    EXPECT_NEAR(r.cashFill->fillAmount, 0.5f, 0.02f) << "the fills drain over 5 s";
    EXPECT_NEAR(r.videoFill->fillAmount, 0.5f, 0.02f);
    // 4.9 s after opening, just before the options lapse; the next step goes to 5.1 s, just past
    // it.
    world.RunSeconds(2.4f);
    EXPECT_TRUE(r.offerOpen());
    world.RunSeconds(0.2f);
    EXPECT_TRUE(Unusable(*r.cashOption));
    EXPECT_TRUE(Unusable(*r.videoOption));
    EXPECT_EQ(GameHandler::gameState, GameState::LevelFailed);
    EXPECT_FALSE(r.level.revive->gameObject().activeSelf());
}

TEST(ReviveManager, AVideoThatArrivesLateKeepsItsFullTimeAfterTheCashOptionLapsed) {
    engine::World world(ads_test::Options());
    ReviveLevel r = ReviveLevel::Build(world, kBeforeTheVideoLoads, 100);
    ASSERT_TRUE(r.RunUntilOfferOpens());
    const double opened = engine::Time::time;
    // The offer opens at 3 s, the video is asked for at 5 s and is there at 6 s, so the option
    // lights up 3 s after the opening.
    ASSERT_TRUE(world.RunUntil([&] { return Usable(*r.videoOption); }, 10.0f));
    const double lit = engine::Time::time;
    EXPECT_NEAR(lit - opened, 3.0, 0.1) << "the first video is asked for 5 s after start-up, and loads in 1 s";
    EXPECT_NEAR(r.videoFill->fillAmount, 1.0f, 0.01f);
    // Now 5.5 s after the opening: cash lapsed at 5 s, while the video option has used only half
    // of its own 5 s.
    world.RunSeconds(2.5f);
    EXPECT_TRUE(Unusable(*r.cashOption)) << "the cash option lapsed 5 s after the offer opened";
    EXPECT_TRUE(r.offerOpen()) << "the video option is still usable";
    ASSERT_TRUE(world.RunUntil([] { return GameHandler::gameState == GameState::LevelFailed; }, 5.0f));
    EXPECT_NEAR(engine::Time::time - lit, 5.0, 0.05) << "the video option lasted its full time";
}

TEST(ReviveManager, WithoutCashNorAnyVideoNothingLapsesAndCloseEndsIt) {
    engine::World world(ads_test::Options());
    ReviveLevel r = ReviveLevel::Build(world, kBeforeTheVideoLoads, 0);
    // Set before the first request at 5 s, so that no video gets through.
    r.ads.service().network.fillRate = 0.0f;
    ASSERT_TRUE(r.RunUntilOfferOpens());
    // Six times the life of an option. As neither ever became usable, no countdown began that
    // could lose the level.
    world.RunSeconds(30.0f);
    EXPECT_TRUE(r.offerOpen()) << "the offer waits for the player";
    r.level.revive->CloseRevive();
    EXPECT_EQ(GameHandler::gameState, GameState::LevelFailed);
}

TEST(ReviveManager, ANetworkThatNeverFillsLetsTheCashOptionLapseIntoALostLevel) {
    engine::World world(ads_test::Options());
    ReviveLevel r = ReviveLevel::Build(world, kAfterTheVideoLoads, 100);
    r.ads.service().network.fillRate = 0.0f;
    ASSERT_TRUE(r.RunUntilOfferOpens());
    // Cash lapses 5 s after the opening. Unlike an offer with no usable option at all, this one
    // had a countdown, and its end loses the level although the video never came.
    ASSERT_TRUE(world.RunUntil([] { return GameHandler::gameState == GameState::LevelFailed; }, 6.0f));
    EXPECT_FALSE(r.level.revive->gameObject().activeSelf());
}

TEST(ReviveManager, AVideoThatCannotBeShownOpensTheOfferAgain) {
    engine::World world(ads_test::Options());
    ReviveLevel r = ReviveLevel::Build(world, kAfterTheVideoLoads, 100);
    r.ads.service().network.showFailure = "Internal error";
    ASSERT_TRUE(r.RunUntilOfferOpens());
    // Drains the fills to about 0.8, so that full fills further down can only come from a newly
    // opened offer.
    world.RunSeconds(1.0f);
    ASSERT_TRUE(Usable(*r.videoOption));
    // The offer closes as soon as the video is asked for; the failure is reported within the next
    // frames and opens it again.
    r.level.revive->WatchAdToRevive();
    EXPECT_FALSE(r.level.revive->gameObject().activeSelf());
    world.RunFrames(2);
    EXPECT_TRUE(engine::LogCapture::Contains("HandleRewardedAdFailedToShow event received with message: Internal error"));
    ASSERT_TRUE(r.offerOpen()) << "the player is not left in front of a stopped clock";
    EXPECT_NEAR(r.cashFill->fillAmount, 1.0f, 0.05f) << "afresh, with full fills";
    EXPECT_TRUE(Usable(*r.cashOption));
    // Every show fails: the offer comes back each time, and still ends.
    ASSERT_TRUE(world.RunUntil([] { return GameHandler::gameState == GameState::LevelFailed; }, 30.0f));
}

TEST(ReviveManager, WithoutARewardDispatcherTheVideoOptionIsGivenUpAndTheOfferStays) {
    engine::World world(ads_test::Options());
    ReviveLevel r = ReviveLevel::Build(world, kAfterTheVideoLoads, 0);
    // Removed before play starts, so the offer finds no dispatcher; r.rewards must not be used
    // from here on.
    world.Destroy(&r.rewards->gameObject());
    ASSERT_TRUE(r.RunUntilOfferOpens());
    world.Frame();
    ASSERT_TRUE(Usable(*r.videoOption));
    r.level.revive->WatchAdToRevive();
    // The offer stays open although its only usable option is gone: with no cash and no
    // dispatcher, the player can still close it.
    EXPECT_TRUE(r.offerOpen());
    EXPECT_TRUE(Unusable(*r.videoOption));
    EXPECT_FALSE(r.ads.service().showing());
    EXPECT_TRUE(engine::LogCapture::Contains("no AdRewardManager in the scene"));
}
