/*
 * Checks the mediation script by the traces it leaves: the SDK calls in the event log, reduced to
 * short strings, and the messages in the captured log. A test builds a world with quick ads, wakes
 * the ads manager object in it, and runs simulated seconds past the moments when the script polls
 * or an ad answers. Counts and the order of calls then show what was requested, destroyed or
 * passed on. The timings depend on the values in the shared world options, above all the load time
 * of 1 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/ads/AdsService.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ads/AdRewardManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsMediationScript.h"
#include "game/ads/AdsScene.h"
#include "game/core/Constant.h"
#include "game/frontend/MainMenuCanvas.h"

namespace {

using ads_test::AdsScene;
using engine::LogCapture;
using engine::PlayerPrefs;
using game::AdRewardManager;

/// The ads calls of the event log: "<sdk> <event> <unit or value>".
std::vector<std::string> AdsCalls() {
    std::vector<std::string> calls;
    for (const std::string& line : engine::EventLog::Lines()) {
        const auto j = nlohmann::json::parse(line);
        const std::string sdk = j["sdk"];
        // Matches by prefix, so that "ads.networkB" and the other networks are kept along with
        // "ads" itself.
        if (sdk.rfind("ads", 0) != 0) continue;
        std::string call = sdk + " " + j["event"].get<std::string>();
        // The quotes keep an empty id visible: a load without one reads "ads interstitial.load
        // ''".
        if (j["params"].contains("unit")) call += " '" + j["params"]["unit"].get<std::string>() + "'";
        // The value has to be a JSON boolean; for another type get<bool>() throws and the test
        // fails.
        if (j["params"].contains("value")) call += j["params"]["value"].get<bool>() ? " true" : " false";
        calls.push_back(call);
    }
    return calls;
}

// Counts by prefix, so "ads banner." covers every banner call, while a full string with its unit
// picks out a single kind of call.
size_t CountOf(const std::vector<std::string>& calls, const std::string& prefix) {
    return size_t(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

}  // namespace

TEST(AdsMediationScript, AFirstStartWithoutIdsAsksForNoBannerNorVideoAndForAnInterstitialWithTheEmptyIdEveryFiveSeconds) {
    engine::World world(ads_test::Options());
    AdsScene ads = AdsScene::Build(world, /*storeIds=*/false);
    world.RunSeconds(4.9f);
    EXPECT_EQ(CountOf(AdsCalls(), "ads interstitial.load"), 0u) << "the first check comes 5 s after start-up";
    // Brings the time to 15.9 s: the checks at 5, 10 and 15 s have run, and the one at 20 s has
    // not.
    world.RunSeconds(11.0f);
    const auto calls = AdsCalls();
    EXPECT_EQ(CountOf(calls, "ads interstitial.load ''"), 3u) << "at 5, 10 and 15 s";
    EXPECT_EQ(CountOf(calls, "ads rewarded."), 0u);
    EXPECT_EQ(CountOf(calls, "ads banner."), 0u) << "the banner asked for at 10 s has no id";
    EXPECT_TRUE(LogCapture::Contains(
        "HandleInterstitialFailedToLoad event received with message: Invalid ad unit id: it is empty"));
    EXPECT_TRUE(ads.script->isAdsInitialize);
}

TEST(AdsMediationScript, StartsTheSdkAndKeepsAVideoAndAnInterstitialLoadedWithTheStoredIds) {
    engine::World world(ads_test::Options());
    AdsScene ads = AdsScene::Build(world);
    world.Frame();
    EXPECT_EQ(ads.script->andriod_Rewarded, ads_test::kRewardedId);
    const auto start = AdsCalls();
    // The range below reads three entries, so a shorter list has to stop the test first.
    ASSERT_GE(start.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(start.begin(), start.begin() + 3),
              (std::vector<std::string>{"ads initialize", "ads setiOSAppPauseOnBackground true", "ads.networkB initialize"}));
    // The first poll comes at 5 s and a load takes 1 s, so this returns at about 6 s.
    ASSERT_TRUE(ads.RunUntilVideoLoaded());
    EXPECT_TRUE(ads.script->InterstitialLoaded());
    EXPECT_TRUE(LogCapture::Contains("HandleRewardedAdLoaded event received"));
    EXPECT_TRUE(LogCapture::Contains("Insterstitial Loaded : InterstitialAd(test-interstitial)"));
    // The banner: asked for 10 s after the facade woke, once.
    world.RunSeconds(6.0f);
    // About 12 s have passed by now, 6 s until the video and 6 s more, so the banner asked for at
    // 10 s has had its 1 s to load.
    EXPECT_TRUE(ads.script->IsBannerLoaded());
    EXPECT_TRUE(ads.service().bannerShown());
    EXPECT_EQ(CountOf(AdsCalls(), "ads banner.create 'test-banner'"), 1u);
    EXPECT_TRUE(LogCapture::Contains("HandleAdLoaded event received"));
}

TEST(AdsMediationScript, ConsentIsPassedToTheThreeNetworksOnceAfterThePlayerAccepted) {
    struct Case {
        int stored;
        bool passed;
        int after;
    };
    // The stored value goes through three states: 0 is not accepted and stays, 1 is accepted but
    // not yet passed on and turns into 2, and 2 is already passed on, so nothing is sent again.
    for (const Case& c : {Case{0, false, 0}, Case{1, true, 2}, Case{2, false, 2}}) {
        engine::World world(ads_test::Options());
        // Has to be stored before the build, because the script acts on it when it wakes. Each
        // case also needs the event log to start empty with its new world, or the first three
        // calls of the second case would be those of the first.
        PlayerPrefs::SetInt("ConsentPopUp", c.stored);
        AdsScene::Build(world);
        const auto calls = AdsCalls();
        const std::vector<std::string> consent{"ads.videoNetwork gdpr.consent true", "ads.networkB hasUserConsent true",
                                               "ads.networkC consent true"};
        if (c.passed) {
            ASSERT_GE(calls.size(), 3u);
            // Consent comes ahead of the SDK's own initialize call, hence the comparison with the
            // very first entries.
            EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3), consent);
        } else {
            EXPECT_EQ(CountOf(calls, "ads.videoNetwork"), 0u) << c.stored;
        }
        EXPECT_EQ(PlayerPrefs::GetInt("ConsentPopUp", 0), c.after);
    }
}

TEST(AdsMediationScript, TwoInterstitialRequestsInARowLeaveOne) {
    engine::World world(ads_test::Options());
    AdsScene ads = AdsScene::Build(world);
    world.Frame();
    ads.script->RequestInterstitial();
    ads.script->RequestInterstitial();
    const auto calls = AdsCalls();
    // Five calls belong to the two requests: create and load for the first, then destroy, create
    // and load for the second. The old interstitial is destroyed before its successor is created.
    const std::vector<std::string> tail(calls.end() - 5, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"ads interstitial.create 'test-interstitial'",
                                              "ads interstitial.load 'test-interstitial'",
                                              "ads interstitial.destroy 'test-interstitial'",
                                              "ads interstitial.create 'test-interstitial'",
                                              "ads interstitial.load 'test-interstitial'"}));
    // Longer than the 1 s load, so both requests would have answered by now if the first were
    // still alive.
    world.RunSeconds(1.5f);
    EXPECT_TRUE(ads.script->InterstitialLoaded());
    EXPECT_EQ(LogCapture::Count("HandleInterstitialLoaded event received"), 1u) << "the destroyed one is silent";
}

TEST(AdsMediationScript, AVideoClosedWithoutItsRewardReportsFalseAndTheNextShowingStartsAfresh) {
    engine::World world(ads_test::Options());
    AdsScene ads = AdsScene::Build(world);
    AdRewardManager* rewards = ads_test::AddDispatcher(world);
    world.CreateObject("Menu")->AddComponent<game::MainMenuCanvas>();

    ads.service().network.rewardOutcome = engine::ads::AdNetworkSettings::RewardOutcome::ClosedEarly;
    ASSERT_TRUE(ads.RunUntilVideoLoaded());
    // A kind is set so that its return to None shows that the dispatcher was told of the failure.
    rewards->rewardType = AdRewardManager::RewardType::CoinReward;
    ads.manager->ShowRewardedVideo();
    ASSERT_TRUE(ads.RunUntilAdClosed());
    world.Frame();
    EXPECT_TRUE(LogCapture::Contains("HandleRewardedAdClosed event received"));
    EXPECT_FALSE(LogCapture::Contains("HandleRewardedAdRewarded"));
    EXPECT_EQ(rewards->rewardType, AdRewardManager::RewardType::None) << "the dispatcher heard false";
    EXPECT_FALSE(ads.script->earnedReward);

    ads.service().network.rewardOutcome = engine::ads::AdNetworkSettings::RewardOutcome::Earned;
    // The first video was used up by its showing, so another has to load.
    ASSERT_TRUE(ads.RunUntilVideoLoaded());
    // The failure above reset the kind to None; without setting it again the second video would
    // pay nothing.
    rewards->rewardType = AdRewardManager::RewardType::CoinReward;
    ads.manager->ShowRewardedVideo();
    world.Frame();
    // One frame into a video of 3 s, the reward is not yet earned, so a value of true could only
    // be left over.
    EXPECT_FALSE(ads.script->earnedReward) << "the new showing starts without a reward";
    ASSERT_TRUE(ads.RunUntilAdClosed());
    world.Frame();
    EXPECT_TRUE(LogCapture::Contains("HandleRewardedAdRewarded event received for 1 Reward"));
    EXPECT_EQ(PlayerPrefs::GetInt(game::Constant::playerCash, 0), 200) << "the dispatcher heard true";
    // The flag is cleared again once the reward has been passed on, so it cannot count for a later
    // video.
    EXPECT_FALSE(ads.script->earnedReward);
}

TEST(AdsMediationScript, ShowRequestsWithNothingLoadedAreDropped) {
    engine::World world(ads_test::Options());
    AdsScene ads = AdsScene::Build(world);
    world.Frame();
    ads.script->ShowRewardedVideo();
    EXPECT_TRUE(LogCapture::Contains("Rewarded ad is not ready yet"));
    // Only one frame has run, far short of the first check at 5 s, so no interstitial object
    // exists and the request ends before the readiness test is even logged.
    ads.script->ShowInterstitial();
    EXPECT_EQ(LogCapture::Count("Engine: testing whether the interstitial is ready"), 0u) << "there is no interstitial yet";
    // Now the object exists, but its load takes 1 s, so showing it in the same frame reaches the
    // readiness test and fails there.
    ads.script->RequestInterstitial();
    ads.script->ShowInterstitial();
    EXPECT_TRUE(LogCapture::Contains("Engine: the interstitial is not ready yet"));
    world.Frame();
    EXPECT_FALSE(ads.service().showing());
}
