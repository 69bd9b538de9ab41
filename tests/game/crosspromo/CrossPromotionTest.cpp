// Cross-promotion in the shipped game, fed by the bundled copy of the maker's server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/device/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sdk/EventLog.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/crosspromo/NewGame.h"
#include "game/crosspromo/SetNativeAd.h"
#include "game/remote/KOR_Settings.h"

namespace {

using game::SetNativeAd;

// The events of one channel and name, oldest first.
std::vector<nlohmann::json> Events(const std::string& sdk, const std::string& name) {
    // Log lines are JSON objects with sdk, event and params. The parsed copy is not const, so
    // looking up a missing key yields null and the line just fails to match.
    std::vector<nlohmann::json> out;
    for (const std::string& line : engine::EventLog::Lines()) {
        auto event = nlohmann::json::parse(line);
        if (event["sdk"] == sdk && event["event"] == name) out.push_back(event["params"]);
    }
    return out;
}

// From the splash into the main menu, with the creatives of the bundled server copy queued.
SetNativeAd* MenuPanel(engine::World& world) {
    // The consent has to be stored before the splash loads, or the prompt would hold the game
    // there. The 4 seconds cover the splash and the filling of the menu's panel.
    engine::PlayerPrefs::SetInt("ConsentPopUp", 1);  // accepted on an earlier start
    world.Scenes().LoadNow(0);
    world.RunSeconds(4.0f);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
    // be used in a function that returns one.
    EXPECT_EQ(world.Scenes().activeSceneIndex(), 1);
    return world.FindObjectOfType<SetNativeAd>();
}

TEST(CrossPromotion, TheMenuPanelShowsTheFirstPromotedAppAndReportsItsImpression) {
    engine::World world;
    SetNativeAd* panel = MenuPanel(world);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->adHolder->activeSelf());
    EXPECT_EQ(panel->productName->text, "Puzzle Town");
    EXPECT_EQ(panel->productLink, "https://play.google.com/store/apps/details?id=com.hideoutgames.puzzletown&hl=en");
    // The report uses the product name as its key, with the space turned into an underscore.
    // Comparing the full list also proves that Show was sent exactly once.
    const std::vector<nlohmann::json> shown{nlohmann::json{{"Puzzle_Town", "Show"}}};
    EXPECT_EQ(Events("event", "Native"), shown);
    const auto impressions = Events("attribution", "CrossPromotionImpression");
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0],
              (nlohmann::json{{"appId", "com.hideoutgames.puzzletown"}, {"campaign", "Native"},
                              {"af_sub1", "Main Menu"}, {"custom_param", "val2"}}));
}

// The tap reports and opens the app that was on the panel, then swaps in the next one. The
// attribution click therefore names Puzzle Town while the panel already shows Sky Garden.
TEST(CrossPromotion, ATapOpensTheStoreAndPutsTheNextQueuedAppOnThePanelAtOnce) {
    engine::World world;
    SetNativeAd* panel = MenuPanel(world);
    world.RunSeconds(4.0f);  // another creative is queued meanwhile
    panel->OpenLink();
    // No frame has run since the tap, so the swap must happen inside OpenLink itself.
    EXPECT_EQ(panel->productName->text, "Sky Garden");
    const auto clicks = Events("attribution", "AttributeAndOpenStore");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], (nlohmann::json{{"appId", "com.hideoutgames.puzzletown"}, {"campaign", "Native"},
                                         {"af_sub1", "Main Menu"}, {"custom_para", "Native"}}));
    // The Click report carries the name now on the panel.
    EXPECT_EQ(Events("event", "Native").back(), (nlohmann::json{{"Sky_Garden", "Click"}}));
    // The opened address is checked one frame after the tap.
    world.Frame();
    // The link is built anew from the app id and the click parameters: the hl=en of productLink is
    // gone and the space in "Main Menu" is escaped as %20.
    EXPECT_EQ(engine::Device::lastOpenedURL(),
              "https://play.google.com/store/apps/details?id=com.hideoutgames.puzzletown&c=Native&af_sub1=Main%20Menu"
              "&custom_para=Native");
}

TEST(CrossPromotion, ALevelPanelReportsGamePlayAndTheNewGameButtonMainMenu) {
    engine::World world;
    MenuPanel(world);
    // This button reports "MainMenu" without a space, unlike the panel in the same scene, which
    // reports "Main Menu". The two values keep the sources apart in the reports.
    world.FindObjectOfType<game::NewGame>()->NewGameButton();
    const auto clicks = Events("attribution", "AttributeAndOpenStore");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], (nlohmann::json{{"appId", "com.hideoutgames.puzzletown"}, {"campaign", "Native"},
                                         {"af_sub1", "MainMenu"}, {"custom_para", "Native"}}));
    // Scene 2 is the first level, after splash and menu.
    world.Scenes().LoadNow(2);
    world.RunSeconds(4.0f);
    SetNativeAd* panel = world.FindObjectOfType<SetNativeAd>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->screenName, "Game Play");
    EXPECT_TRUE(panel->adHolder->activeSelf());
    // The menu panel's impression is already in the log, so the level's own is the last entry.
    EXPECT_EQ(Events("attribution", "CrossPromotionImpression").back()["af_sub1"], "Game Play");
}

TEST(CrossPromotion, APanelEnabledWithAnEmptyQueueShowsTheNextCreativeWithinAFrameOfItsDownload) {
    engine::World world;
    SetNativeAd* panel = MenuPanel(world);
    auto* sdk = world.FindObjectOfType<game::KOR_Settings>();
    // Takes creatives until none is left, so that the panel is enabled with an empty queue.
    while (sdk->GetIconGameAd()) {
    }
    // Switching the object off and on makes the panel look for a creative again; finding none, it
    // hides its holder.
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    EXPECT_FALSE(panel->adHolder->activeSelf());
    // Runs until the panel shows something, for at most 600 frames. A creative still queued after
    // a frame means the waiting panel missed it; that fails the check and also ends the loop.
    for (int frame = 0; frame < 600 && sdk->iconCached_Ads.empty() && !panel->adHolder->activeSelf(); ++frame) {
        world.Frame();
        EXPECT_TRUE(sdk->iconCached_Ads.empty()) << "a queued creative waited past its frame";
    }
    EXPECT_TRUE(panel->adHolder->activeSelf());
}

}  // namespace
