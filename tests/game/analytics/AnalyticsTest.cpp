/*
 * Checks what the game reports to its analytics, social and attribution SDKs, and how ids are cut
 * out of store links. Each test builds its own engine::World, acts on it, and then reads back what
 * was recorded: JSON lines in EventLog, message counts in LogCapture, or a counter on the SDK. SDK
 * answers arrive with later frames, so the number of world.Frame() calls between an action and its
 * check is part of what is tested. Removing or adding one changes the meaning of a test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/device/Application.h"
#include "game/analytics/AnalyticsBootstrap.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/GameHandler.h"
#include "game/levels/hidden/HiddenLevel.h"
#include "game/analytics/GameId.h"
#include "game/analytics/SocialAnalytics.h"

namespace {

using game::GameId;

// Empty input still goes through the logging path: the message "52 - 0" must appear exactly once,
// and the result is an empty string, not an error.
TEST(GameId, AndroidIdOfAnEmptyLinkLogsTheTemplateLengthAndIsEmpty) {
    engine::World world;
    EXPECT_EQ(GameId::AndroidID(""), "");
    EXPECT_EQ(engine::LogCapture::Count("52 - 0"), 1u);
}

TEST(GameId, AndroidIdTakesTheTemplateOutOfAStoreLink) {
    engine::World world;
    struct Case {
        std::string link, id;
    };
    // The first two links must give the same id, so the trailing &hl=en is removed when present
    // and isn't required when absent.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.example.game&hl=en", "com.example.game"},
        {"https://play.google.com/store/apps/details?id=com.example.game", "com.example.game"},
        // Compared character by character, never searched: without its scheme most of it stays.
        {"play.google.com/store/apps/details?id=com.example.game", "play.google.com/store/apps/details?id=com.example.game"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameId::ID(c.link), c.id) << c.link;
    // The slug "hideout" itself contains the letters "id". Cutting after the first such pair would
    // give "eout/id123456789", so this link also proves that the right "id" is used.
    EXPECT_EQ(GameId::IOS_ID("https://apps.apple.com/us/app/hideout/id123456789"), "123456789");
}

// The three calls differ only in their value: "1" is sent before any frame, "2" after the question
// was asked, "3" after the answer came. Early events are lost, not queued, so only "3" may reach
// the log.
TEST(AnalyticsBootstrap, AnEventBeforeTheDependencyCheckAnswersIsDropped) {
    engine::World world;
    world.CreateObject("Analytics")->AddComponent<game::AnalyticsBootstrap>();
    game::AnalyticsBootstrap::AnalyticsEvent("LevelPlaying", "EventlevelStart", "1");
    world.Frame();  // Start asks; the answer comes with the next frame
    game::AnalyticsBootstrap::AnalyticsEvent("LevelPlaying", "EventlevelStart", "2");
    world.Frame();
    game::AnalyticsBootstrap::AnalyticsEvent("LevelPlaying", "EventlevelStart", "3");
    // An ASSERT, because the next line indexes element 0 and must not run on an empty log.
    ASSERT_EQ(engine::EventLog::Lines().size(), 1u);
    const auto line = nlohmann::json::parse(engine::EventLog::Lines()[0]);
    EXPECT_EQ(line["sdk"], "event");
    EXPECT_EQ(line["params"]["EventlevelStart"], "3");
}

// Plays a level from start to failure and compares the complete event log, so a missing, extra or
// reordered report on one of the three channels fails the test.
TEST(AnalyticsManager, FailingLevelOneOnAFreshInstallReportsLevelOneOnEveryChannel) {
    engine::World world(hidden_test::Options());
    auto* analytics = world.CreateObject("Analytics");
    analytics->AddComponent<game::AnalyticsBootstrap>();
    analytics->AddComponent<game::AnalyticsManager>();
    // Two frames take the bootstrap through its dependency check. Without them the level start
    // event would be dropped, as the bootstrap test above shows.
    world.Frame();
    world.Frame();
    hidden_test::HiddenLevel level = hidden_test::HiddenLevel::Build(world);
    level.StartPlay();
    // The state is static and setting it does nothing by itself; the StateManager call on the next
    // line dispatches it.
    game::GameHandler::gameState = game::GameState::LevelFailed;  // the revive offer was turned down
    game::GameHandler::instance->StateManager();
    world.RunSeconds(1.0f);
    std::vector<std::string> rows;
    for (const std::string& line : engine::EventLog::Lines()) {
        const auto e = nlohmann::json::parse(line);
        // dump() writes object keys in sorted order and without spaces, so params can be compared
        // as plain text.
        rows.push_back(e["sdk"].get<std::string>() + " " + e["event"].get<std::string>() + " " + e["params"].dump());
    }
    const std::string v = engine::Application::version();
    // Three start reports come before three failure reports. The level is the string "1" for
    // progression and event, but the number 1 for social, hence the missing quotes there.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "progression Start {\"progression1\":\"" + v + "\",\"progression2\":\"1\"}",
                        "event LevelPlaying {\"EventlevelStart\":\"1\"}",
                        "social LevelStarted {\"level\":1}",
                        "progression Fail {\"progression1\":\"" + v + "\",\"progression2\":\"1\"}",
                        "event LevelEnded {\"EventLevelFailed\":\"1\"}",
                        "social LevelFailed {\"level\":1}",
                    }));
}

// Adding the component must not activate anything yet; the count goes from 0 to 1 within the two
// frames that the SDK gets to start.
TEST(SocialAnalytics, ActivatesTheAppOnceItsSdkHasStartedAndSurvivesSceneChanges) {
    engine::World world;
    auto* object = world.CreateObject("Social");
    object->AddComponent<game::SocialAnalytics>();
    EXPECT_EQ(engine::SocialSdk::activations(), 0);
    world.Frame();
    world.Frame();
    EXPECT_TRUE(engine::SocialSdk::IsInitialized());
    EXPECT_EQ(engine::SocialSdk::activations(), 1);
    // Loading another scene would normally take the object with it, so finding "Social" afterwards
    // shows that it was kept across the change.
    world.Scenes().LoadNow(1);
    world.Frame();
    EXPECT_NE(world.Find("Social"), nullptr);
}

// The same values appear in two forms: percent-encoded in the link, where "puzzle town" becomes
// "puzzle%20town", and unencoded in the logged event.
TEST(AttributionSdk, TheGeneratedLinkKeepsTheStoreLinkAndAddsTheCampaignAndParametersEncoded) {
    engine::World world;
    std::string link;
    // The lambda writes to link by reference during the later world.Frame(), so link has to
    // outlive that frame.
    engine::AttributionSdk::AttributeAndOpenStore("com.maker.puzzle town", "Native",
                                                  {{engine::AttributionSdk::kSub1, "Main Menu"}, {"custom_para", "Native"}},
                                                  [&](const std::string& l) { link = l; });
    EXPECT_EQ(link, "");  // the listener hears from the SDK later, as from a real one
    world.Frame();
    EXPECT_EQ(link,
              "https://play.google.com/store/apps/details?id=com.maker.puzzle%20town&c=Native&af_sub1=Main%20Menu"
              "&custom_para=Native");
    ASSERT_EQ(engine::EventLog::Lines().size(), 1u);
    const auto line = nlohmann::json::parse(engine::EventLog::Lines()[0]);
    EXPECT_EQ(line["sdk"], "attribution");
    EXPECT_EQ(line["params"]["appId"], "com.maker.puzzle town");
    EXPECT_EQ(line["params"]["af_sub1"], "Main Menu");
}

// An empty app id suppresses the callback, not the record: a frame later the listener is still
// silent while the log holds one line.
TEST(AttributionSdk, WithoutAnAppIdTheClickIsLoggedAndNoLinkComes) {
    engine::World world;
    bool called = false;
    engine::AttributionSdk::AttributeAndOpenStore("", "Native", {}, [&](const std::string&) { called = true; });
    world.Frame();
    EXPECT_FALSE(called);
    EXPECT_EQ(engine::EventLog::Lines().size(), 1u);
}

}  // namespace
