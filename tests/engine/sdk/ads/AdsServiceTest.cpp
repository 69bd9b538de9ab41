/*
 * Checks the simulated ads: loading, showing and closing them, rewards, banners, and the settings
 * behind them. Each test builds a World with known timings, takes the AdsService from it and
 * creates ad objects that answer through events. A Heard collects those events in order, and the
 * tests run the world to just before and just after a due time to see when they arrive. Others
 * check that the game stands still under a full-screen ad, that a banner shrinks the space for the
 * game's interface, and that the event log has a line for what happened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/ads/Ad.h"
#include "engine/sdk/ads/AdsService.h"
#include "engine/sdk/ads/MobileAds.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::ads::AdsService;
using engine::ads::AdNetworkSettings;

/// Counts the frames the game itself ran.
struct FrameCounter : engine::Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
    static void Reflect(engine::Reflection<FrameCounter>&) {}
};

/// What one ad object heard, in order.
struct Heard {
    // The handlers keep a pointer to this object, so a Heard must not move and has to be declared
    // before the ad it listens to, so that it is destroyed after it.
    std::vector<std::string> events;
    template <class AdType>
    void Listen(AdType& ad) {
        ad.OnAdLoaded += [this] { events.push_back("loaded"); };
        ad.OnAdFailedToLoad += [this](const engine::ads::AdErrorEventArgs& e) { events.push_back("failed: " + e.message); };
        ad.OnAdOpening += [this] { events.push_back("opening"); };
        ad.OnAdClosed += [this] { events.push_back("closed"); };
        // Only rewarded ads have these two events. For other ad types the branch is not compiled,
        // so the same Listen works for all.
        if constexpr (std::is_same_v<AdType, engine::ads::RewardedAd>) {
            ad.OnUserEarnedReward += [this](const engine::ads::Reward& r) { events.push_back("reward " + r.type); };
            ad.OnAdFailedToShow += [this](const engine::ads::AdErrorEventArgs& e) { events.push_back("not shown: " + e.message); };
        }
    }
    bool Has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
};

engine::WorldOptions Options() {
    engine::WorldOptions o;
    // Fixes every timing the tests count on: an ad loads in 1 s, the close button appears after 1
    // s, and an interstitial lasts 3 s and a rewarded video 4 s. A fill rate of 1 makes every load
    // find an ad.
    o.settings = {{"ads.loadSeconds", "1"},         {"ads.interstitialSeconds", "3"}, {"ads.rewardedSeconds", "4"},
                  {"ads.closeButtonSeconds", "1"}, {"ads.fillRate", "1"},            {"ads.showFailure", ""}};
    return o;
}

AdsService& Service(engine::World& world) { return *world.Get<AdsService>(); }

// Creates an ad, listens to it and runs the world until it has loaded. The 3 s limit leaves ample
// room for the 1 s load. If the limit passes first, the ad is returned all the same, without
// having loaded.
template <class AdType>
std::shared_ptr<AdType> Loaded(engine::World& world, Heard& heard, const std::string& unit = "unit-1") {
    auto ad = std::make_shared<AdType>(unit);
    heard.Listen(*ad);
    ad->LoadAd(engine::ads::AdRequest::Builder().AddKeyword("game").Build());
    world.RunUntil([&] { return heard.Has("loaded"); }, 3.0f);
    return ad;
}

bool Logged(const std::string& event) {
    for (const std::string& line : engine::EventLog::Lines())
        if (line.find("\"event\":\"" + event + "\"") != std::string::npos) return true;
    return false;
}

}  // namespace

ENGINE_REFLECT(FrameCounter);

TEST(AdsService, ALoadIsAnsweredAfterItsLatencyAndEveryCallIsLogged) {
    engine::World world(Options());
    Heard heard;
    auto ad = std::make_shared<engine::ads::InterstitialAd>("unit-1");
    heard.Listen(*ad);
    ad->LoadAd(engine::ads::AdRequest::Builder().AddKeyword("game").AddExtra("color_bg", "9B30FF").Build());
    // The answer is due at 1 s: nothing has come at 0.9 s, and it is there at 1.1 s.
    world.RunSeconds(0.9f);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(heard.events.empty());
    world.RunSeconds(0.2f);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(heard.events, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(Logged("interstitial.create"));
    EXPECT_TRUE(Logged("interstitial.load"));
    EXPECT_TRUE(Logged("interstitial.loaded"));
    EXPECT_NE(engine::EventLog::Lines()[1].find("keywords=game"), std::string::npos) << "the request is logged";
    EXPECT_NE(engine::EventLog::Lines()[1].find("color_bg=9B30FF"), std::string::npos);
}

TEST(AdsService, LoadsFailWithTheMessageWhenTheNetworkDoesNotFillOrTheUnitIsEmpty) {
    struct Case {
        float fillRate;
        std::string unit;
        std::string heard;
    };
    for (const Case& c : {Case{0.0f, "unit-1", "failed: No fill"},
                          Case{1.0f, "", "failed: Invalid ad unit id: it is empty"}}) {
        engine::World world(Options());
        // Changed after the world is built, so it replaces the fill rate that Options gave.
        Service(world).network.fillRate = c.fillRate;
        Heard heard;
        auto ad = std::make_shared<engine::ads::RewardedAd>(c.unit);
        heard.Listen(*ad);
        ad->LoadAd(engine::ads::AdRequest{});
        // Runs past the 1 s latency, as the refusal is awaited just like a successful answer.
        world.RunSeconds(1.5f);
        EXPECT_FALSE(ad->IsLoaded());
        // Compares the whole list, so a second answer or an additional "loaded" would fail as
        // well.
        EXPECT_EQ(heard.events, std::vector<std::string>{c.heard}) << c.unit;
        EXPECT_TRUE(Logged("rewarded.failedToLoad"));
    }
}

TEST(AdsService, ANewerLoadOrADestroyOvertakesTheAnswerOfAnOlderOne) {
    engine::World world(Options());
    Heard heard;
    auto ad = std::make_shared<engine::ads::InterstitialAd>("unit-1");
    heard.Listen(*ad);
    ad->LoadAd(engine::ads::AdRequest{});
    world.RunSeconds(0.5f);
    // Replaces a load that was due at 1.0 s with one due at 1.5 s. At 1.2 s in all, the first
    // answer would have arrived but must stay silent; at 1.7 s exactly one has come.
    ad->LoadAd(engine::ads::AdRequest{});
    world.RunSeconds(0.7f);
    EXPECT_TRUE(heard.events.empty()) << "the first answer belongs to a load that was replaced";
    world.RunSeconds(0.5f);
    EXPECT_EQ(heard.events, std::vector<std::string>{"loaded"});

    Heard gone;
    auto destroyed = std::make_shared<engine::ads::InterstitialAd>("unit-2");
    gone.Listen(*destroyed);
    destroyed->LoadAd(engine::ads::AdRequest{});
    // Destroying the ad before its answer is due drops that answer, so neither event arrives in
    // the 2 s that follow.
    destroyed->Destroy();
    world.RunSeconds(2.0f);
    EXPECT_TRUE(gone.events.empty());
    EXPECT_FALSE(destroyed->IsLoaded());
}

TEST(AdsService, AnInterstitialCoversTheGameUntilItsCloseButtonIsTapped) {
    engine::World world(Options());
    Service(world).endsByItself = false;  // a person in front of the screen
    auto* counter = world.CreateObject("Counter")->AddComponent<FrameCounter>();
    Heard heard;
    auto ad = Loaded<engine::ads::InterstitialAd>(world, heard);
    ad->Show();
    world.Frame();
    ASSERT_EQ(Service(world).showing(), ad.get());
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opening"}));
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is used up";

    // Taken while the ad is already up, so any update or game time added from here on means that
    // the game ran underneath it.
    const int updates = counter->updates;
    const double gameTime = engine::Time::time;
    world.RunSeconds(0.5f);
    EXPECT_FALSE(Service(world).closeButtonShown()) << "the close button waits a moment";
    // Well past the 3 s an interstitial lasts when it may end by itself.
    world.RunSeconds(10.0f);
    EXPECT_EQ(Service(world).showing(), ad.get()) << "with a person in front of it, only the close button ends it";
    EXPECT_EQ(counter->updates, updates) << "the game stands still";
    EXPECT_EQ(engine::Time::time, gameTime);

    ASSERT_TRUE(Service(world).closeButtonShown());
    // The tap goes through the scripted input, the same way as a finger on the screen, and not by
    // a direct call to close the ad.
    world.Get<engine::InputSystem>()->scripted().Tap(Service(world).closeButtonPoint());
    ASSERT_TRUE(world.RunUntil([&] { return !Service(world).showing(); }, 1.0f));
    // One more frame after the ad has gone, so that the game gets to update again before the
    // counters are compared.
    world.Frame();
    EXPECT_EQ(heard.events.back(), "closed");
    EXPECT_GT(counter->updates, updates) << "the game goes on";
    EXPECT_GT(engine::Time::time, gameTime);
    EXPECT_TRUE(Logged("interstitial.closed"));
    EXPECT_TRUE(Logged("interstitial.paid"));
}

TEST(AdsService, PressesUnderAFullScreenAdNeverReachTheGame) {
    engine::World world(Options());
    engine::SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* buttonObject = world.CreateObject("Button", &canvas->transform());
    auto* rt = buttonObject->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the button over the whole canvas, so
    // a tap anywhere would land on it if the ad let it through.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    buttonObject->AddComponent<engine::Image>();
    auto* button = buttonObject->AddComponent<engine::Button>();
    Heard heard;
    auto ad = Loaded<engine::ads::InterstitialAd>(world, heard);
    ad->Show();
    world.Frame();
    // The middle of a 1080 by 1920 screen, away from the close button.
    world.Get<engine::InputSystem>()->scripted().Tap({540, 960});
    // Half a second is short of the 3 s after which the ad would end by itself, so its still being
    // there shows that the tap closed nothing.
    world.RunSeconds(0.5f);
    EXPECT_FALSE(button->pressed());
    EXPECT_FALSE(world.Get<engine::UiSystem>()->pressTakenByUi());
    EXPECT_EQ(Service(world).showing(), ad.get()) << "a press beside the close button closes nothing";
}

TEST(AdsService, HeadlessAFullScreenAdEndsByItselfAfterItsLength) {
    engine::World world(Options());
    Heard heard;
    auto ad = Loaded<engine::ads::InterstitialAd>(world, heard);
    ad->Show();
    // Brackets the length of 3 s: the ad is still showing at 2.9 s and gone by 3.1 s. No tap is
    // needed, as endsByItself keeps its default here.
    world.RunSeconds(2.9f);
    EXPECT_TRUE(Service(world).showing());
    world.RunSeconds(0.2f);
    EXPECT_FALSE(Service(world).showing());
    EXPECT_EQ(heard.events.back(), "closed");
}

TEST(AdsService, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        AdNetworkSettings::RewardOutcome outcome;
        bool rewarded;
        float shownFor;
    };
    for (const Case& c : {Case{AdNetworkSettings::RewardOutcome::Earned, true, 4.0f},
                          Case{AdNetworkSettings::RewardOutcome::ClosedEarly, false, 1.0f}}) {
        engine::World world(Options());
        // Decides how the simulated viewing ends, either watched through or closed before the end.
        Service(world).network.rewardOutcome = c.outcome;
        Heard heard;
        auto ad = Loaded<engine::ads::RewardedAd>(world, heard);
        ad->Show();
        world.Frame();
        ASSERT_TRUE(world.RunUntil([&] { return heard.Has("closed"); }, 10.0f));
        // Heard puts "reward " before the reward's type, which is "Reward" here.
        EXPECT_EQ(heard.Has("reward Reward"), c.rewarded);
        if (c.rewarded) {
            const auto reward = std::find(heard.events.begin(), heard.events.end(), "reward Reward");
            // A game may drop its handlers or go on once the ad has closed, so the order of the
            // two events matters and not only that both came.
            EXPECT_LT(reward, std::find(heard.events.begin(), heard.events.end(), "closed")) << "the reward comes first";
        }
        EXPECT_EQ(Logged("rewarded.userEarnedReward"), c.rewarded);
    }
}

TEST(AdsService, ClosingARewardedVideoEarlyInTheWindowEarnsNothing) {
    engine::World world(Options());
    Service(world).endsByItself = false;  // a person in front of the screen
    Heard heard;
    auto ad = Loaded<engine::ads::RewardedAd>(world, heard);
    ad->Show();
    // At 1.5 s the close button has been up since 1 s, and the video still has 2.5 s to run to its
    // full 4 s.
    world.RunSeconds(1.5f);
    world.Get<engine::InputSystem>()->scripted().Tap(Service(world).closeButtonPoint());
    ASSERT_TRUE(world.RunUntil([&] { return heard.Has("closed"); }, 1.0f));
    EXPECT_FALSE(heard.Has("reward Reward"));
}

TEST(AdsService, AShowThatCannotHappenSaysSoToARewardedAd) {
    engine::World world(Options());
    Heard notLoaded;
    auto early = std::make_shared<engine::ads::RewardedAd>("unit-1");
    notLoaded.Listen(*early);
    // Shown without any load before it. The refusal comes as an event to the ad, and no exception
    // or return value reports it.
    early->Show();
    world.Frame();
    EXPECT_EQ(notLoaded.events, std::vector<std::string>{"not shown: The ad is not loaded"});

    // Set before the ad loads, yet the load still succeeds: the setting affects only the show.
    Service(world).network.showFailure = "Internal error";
    Heard heard;
    auto ad = Loaded<engine::ads::RewardedAd>(world, heard);
    ad->Show();
    world.Frame();
    EXPECT_FALSE(Service(world).showing());
    EXPECT_EQ(heard.events.back(), "not shown: Internal error");
    EXPECT_FALSE(ad->IsLoaded()) << "the failed show used the ad up";
}

TEST(AdsService, ALoadedBannerHoldsTheBottomOfTheScreenAndTheGameLaysOutAboveIt) {
    engine::World world(Options());
    engine::SceneObject* hud = world.CreateObject("Hud");
    auto* canvas = hud->AddComponent<engine::Canvas>();
    // The width is in screen units, not pixels: 1080 / 360 makes 3 pixels to a unit.
    const int width = engine::ads::MobileAds::GetDeviceSafeWidth();
    EXPECT_EQ(width, 360) << "a 1080-pixel phone screen is 360 units wide";
    const auto size = engine::ads::AdSize::GetPortraitAnchoredAdaptiveBannerAdSizeWithWidth(width);
    EXPECT_EQ(size.height, 56);
    auto banner = std::make_shared<engine::ads::BannerView>("banner-1", size, engine::ads::AdPosition::Bottom);
    banner->LoadAd(engine::ads::AdRequest{});
    // The banner needs no call to Show; it appears once its 1 s load is through.
    world.RunSeconds(1.1f);
    ASSERT_TRUE(Service(world).bannerShown());
    // The banner's 56 units at 3 pixels each take 168 pixels from the bottom.
    EXPECT_EQ(engine::Screen::bottomInset, 168);
    EXPECT_FLOAT_EQ(canvas->size().y, (1920.0f - 168.0f) / canvas->scaleFactor());
    // The canvas is centred in what is left: 1920 - 168 = 1752 pixels, half of that is 876, and
    // 168 + 876 = 1044.
    EXPECT_FLOAT_EQ(canvas->transform().position().y, 168.0f + (1920.0f - 168.0f) / 2.0f);

    banner->Destroy();
    // The strip at the bottom is given back in the frame after the banner is destroyed.
    world.Frame();
    EXPECT_FALSE(Service(world).bannerShown());
    EXPECT_EQ(engine::Screen::bottomInset, 0);
}

TEST(AdsService, InitialisationCompletesAtTheNextFrame) {
    engine::World world(Options());
    bool done = false;
    // The callback is not run inside this call, so a game can finish its own setup before it hears
    // the answer. The local flag is captured by reference and has to live until the next frame.
    engine::ads::MobileAds::Initialize([&] { done = true; });
    EXPECT_FALSE(done);
    world.Frame();
    EXPECT_TRUE(done);
    EXPECT_TRUE(Logged("initialized"));
}

TEST(AdsService, SettingsThatDoNotFitAreNamedAndTheDefaultsHold) {
    struct Case {
        const char* key;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {"ads.fillRate", "2", "setting 'ads.fillRate': 2.000000 is not between 0 and 1; using 1"},
        {"ads.rewardOutcome", "maybe", "setting 'ads.rewardOutcome': \"maybe\" is not earned or closedEarly; using earned"},
        {"ads.loadSeconds", "-1", "setting 'ads.loadSeconds': -1.000000 is below 0; using 1.000000"},
        {"ads.rewardedSeconds", "soon", "setting 'ads.rewardedSeconds': \"soon\" is not a number"},
    };
    for (const Case& c : cases) {
        engine::LogCapture::Clear();
        engine::WorldOptions options;
        // Starts from plain options and not from Options(), so that the one setting under test is
        // the only one that differs from the defaults.
        options.settings = {{c.key, c.value}};
        // The settings are read while the world is being built, so the message is already in the
        // log on the next line.
        engine::World world(options);
        EXPECT_TRUE(engine::LogCapture::Contains(c.message)) << c.key << ": "
                                                             << (engine::LogCapture::Lines().empty() ? "" : engine::LogCapture::Lines().back());
        const AdNetworkSettings& network = Service(world).network;
        const AdNetworkSettings defaults;
        // All four values are compared in every case, which shows that a bad setting falls back to
        // its own default and leaves the others alone.
        EXPECT_EQ(network.fillRate, defaults.fillRate);
        EXPECT_EQ(network.loadSeconds, defaults.loadSeconds);
        EXPECT_EQ(network.rewardedSeconds, defaults.rewardedSeconds);
        EXPECT_EQ(network.rewardOutcome, defaults.rewardOutcome);
    }
}
