/*
 * Follows a rewarded video from the request to what the dispatcher makes of its outcome: a revive,
 * a hint, cash or nothing. The reward kind has to be set before the video is shown, by the offer
 * itself for a revive and by the test otherwise, as it decides what the result means. A success
 * keeps the kind, a failure resets it to None, and later videos then pay nothing. The video
 * buttons are covered too, since they mirror whether a video is loaded.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/sdk/ads/AdsService.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ads/AdRewardManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsMediationScript.h"
#include "game/ads/ReviveLevel.h"
#include "game/ads/ReviveManager.h"
#include "game/ads/VideoAdsButton.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/frontend/MainMenuCanvas.h"
#include "game/levels/hidden/Timer.h"

namespace {

using ads_test::AdsScene;
using ads_test::ReviveLevel;
using engine::ads::AdNetworkSettings;
using engine::PlayerPrefs;
using game::AdRewardManager;
using game::GameHandler;
using game::GameState;

// The first video is there at about 6 s, so it is ready when the clock runs out at 8 s.
constexpr float kAfterTheVideoLoads = 8.0f;

// Plays one video through to its outcome; the caller chooses the reward kind beforehand. As a
// shown video is used up, a repeated call first waits for the next one to load. The last frame
// lets the outcome reach the dispatcher. A failed ASSERT ends only this helper, not the test
// around it.
void Watch(AdsScene& ads, AdNetworkSettings::RewardOutcome outcome) {
    ads.service().network.rewardOutcome = outcome;
    ASSERT_TRUE(ads.RunUntilVideoLoaded());
    ads.manager->ShowRewardedVideo();
    ASSERT_TRUE(ads.RunUntilAdClosed());
    ads.world.Frame();
}

}  // namespace

TEST(RewardDispatch, ARevivePaidByAVideoAddsTwentyFiveSecondsInAHiddenLevel) {
    engine::World world(ads_test::Options());
    ReviveLevel r = ReviveLevel::Build(world, kAfterTheVideoLoads, 0);
    ASSERT_TRUE(r.RunUntilOfferOpens());
    world.Frame();
    // Taken while the offer is open and the clock stands slightly below zero; the 25 s are added
    // to that value.
    const float overshoot = -r.level.timer->remainingTime;
    r.level.revive->WatchAdToRevive();
    // The offer sets the kind itself, so the dispatcher knows to revive when the video ends.
    EXPECT_EQ(r.rewards->rewardType, AdRewardManager::RewardType::Revive);
    world.Frame();
    ASSERT_TRUE(r.ads.service().showing());
    EXPECT_EQ(GameHandler::gameState, GameState::Revive) << "the level waits for the video";
    ASSERT_TRUE(r.ads.RunUntilAdClosed());
    world.Frame();
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    // The video lasts 3 s, far more than the tolerance of 0.05 s, so a clock that ran on behind it
    // would fail here.
    EXPECT_NEAR(r.level.timer->remainingTime, 25.0f - overshoot, 0.05f) << "the clock stood still during the video";
    EXPECT_FALSE(r.level.hud->revive->activeSelf());
}

TEST(RewardDispatch, AReviveVideoClosedEarlyLosesTheLevelAtOnce) {
    engine::World world(ads_test::Options());
    ReviveLevel r = ReviveLevel::Build(world, kAfterTheVideoLoads, 0);
    // The outcome is chosen before the video is shown, and with no cash the video is the only way
    // to revive.
    r.ads.service().network.rewardOutcome = AdNetworkSettings::RewardOutcome::ClosedEarly;
    ASSERT_TRUE(r.RunUntilOfferOpens());
    world.Frame();
    r.level.revive->WatchAdToRevive();
    ASSERT_TRUE(r.ads.RunUntilAdClosed());
    world.Frame();
    EXPECT_EQ(GameHandler::gameState, GameState::LevelFailed);
    EXPECT_EQ(r.rewards->rewardType, AdRewardManager::RewardType::None);
    EXPECT_FALSE(r.level.revive->gameObject().activeSelf());
}

TEST(RewardDispatch, AfterAFailedHintVideoTheKindIsNoneAndTheNextVideoPaysNothing) {
    engine::World world(ads_test::Options());
    hidden_test::HiddenLevel level = hidden_test::HiddenLevel::Build(world, hidden_test::LevelLayout{.levelTime = 60.0f});
    AdsScene ads = AdsScene::Build(world);
    AdRewardManager* rewards = ads_test::AddDispatcher(world);
    level.StartPlay();
    level.hud->hintPopup = world.CreateObject("HintPopup");

    rewards->rewardType = AdRewardManager::RewardType::Hint;
    Watch(ads, AdNetworkSettings::RewardOutcome::ClosedEarly);
    // The failure clears the kind as well as closing the pop-up, which is what keeps the next
    // video from paying for a hint nobody asked for.
    EXPECT_EQ(rewards->rewardType, AdRewardManager::RewardType::None);
    EXPECT_FALSE(level.hud->hintPopup->activeSelf()) << "the hint pop-up closes";

    const float before = level.timer->remainingTime;
    // No kind is set this time, so even a video watched to its end leaves the clock to run down.
    Watch(ads, AdNetworkSettings::RewardOutcome::Earned);
    EXPECT_LT(level.timer->remainingTime, before) << "no 15 s of a hint";
}

TEST(RewardDispatch, CashVideosPayTwoHundredEachUntilOneFails) {
    engine::World world(ads_test::Options());
    AdsScene ads = AdsScene::Build(world);
    AdRewardManager* rewards = ads_test::AddDispatcher(world);
    // Set only once: the kind outlasts a successful payment, which is why the second video pays
    // without setting it again.
    rewards->rewardType = AdRewardManager::RewardType::CoinReward;  // as the main menu's scene gives it
    world.CreateObject("Menu")->AddComponent<game::MainMenuCanvas>();

    Watch(ads, AdNetworkSettings::RewardOutcome::Earned);
    EXPECT_EQ(PlayerPrefs::GetInt(game::Constant::playerCash, 0), 200);
    Watch(ads, AdNetworkSettings::RewardOutcome::Earned);
    EXPECT_EQ(PlayerPrefs::GetInt(game::Constant::playerCash, 0), 400);
    // The failure resets the kind to None, so the video after it is watched to the end yet adds
    // nothing: 200, 400, then still 400.
    Watch(ads, AdNetworkSettings::RewardOutcome::ClosedEarly);
    Watch(ads, AdNetworkSettings::RewardOutcome::Earned);
    EXPECT_EQ(PlayerPrefs::GetInt(game::Constant::playerCash, 0), 400) << "a failed video stops the payments";
}

TEST(RewardDispatch, AVideoButtonDimsWithoutAVideoAndLightsWithinATenthOfASecondOfOne) {
    engine::World world(ads_test::Options());
    AdsScene ads = AdsScene::Build(world);
    engine::SceneObject* control = world.CreateObject("WatchVideo");
    auto* group = control->AddComponent<engine::CanvasGroup>();
    auto* groupButton = control->AddComponent<game::VideoAdsButton>();
    // With isGroup set, the button dims and lights a canvas group through its alpha; the plain one
    // below leaves it unset and switches the interactable flag of a Button.
    groupButton->isGroup = true;
    groupButton->adsGroup = group;
    engine::SceneObject* plain = world.CreateObject("Plain");
    plain->AddComponent<engine::Image>();
    auto* button = plain->AddComponent<engine::Button>();
    auto* plainButton = plain->AddComponent<game::VideoAdsButton>();
    plainButton->adsButton = button;

    // The first poll comes at 5 s, so after 1 s there cannot be a video yet.
    world.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(button->interactable);
    ASSERT_TRUE(ads.RunUntilVideoLoaded());
    // One interval of the buttons' repeated check, enough for both to notice the new video.
    world.RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(button->interactable);

    ads.manager->ShowRewardedVideo();  // a shown video is used up
    ASSERT_TRUE(ads.RunUntilAdClosed());
    // The used-up video has to be noticed within the same tenth of a second, before another one
    // has loaded.
    world.RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);

    control->SetActive(false);
    // Hiding the control has to cancel its repeated check. The string must match the name under
    // which the check is scheduled, or this would hold without proving anything.
    EXPECT_FALSE(groupButton->IsInvoking("HasVideoAds")) << "a hidden control costs nothing";
}

TEST(RewardDispatch, AHintVideoThatCannotBeShownEndsTheHintsPause) {
    engine::World world(ads_test::Options());
    hidden_test::HiddenLevel level = hidden_test::HiddenLevel::Build(world);
    AdsScene ads = AdsScene::Build(world);
    AdRewardManager* rewards = ads_test::AddDispatcher(world);
    level.StartPlay();
    GameHandler::gameState = GameState::GamePaused;  // the hint pop-up is open
    rewards->rewardType = AdRewardManager::RewardType::Hint;
    // The request fails inside this very call: no frame runs before the state is compared, so the
    // pause has to end at once and not on a later update.
    ads.manager->ShowRewardedVideo();  // nothing loaded yet
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    EXPECT_TRUE(engine::LogCapture::Contains("The rewarded video could not be shown"));
}
