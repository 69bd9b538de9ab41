// The shipped main menu: visits, the rating prompt, the rate button, the stars, the cash video
// and the level shown.
#include <algorithm>

#include <gtest/gtest.h>

#include "game/frontend/MenuFixture.h"
#include "engine/device/Device.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdRewardManager.h"
#include "game/core/Constant.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/MainMenuCanvas.h"

namespace {

using engine::PlayerPrefs;
using menu_test::Menu;

const std::string kRateURL = "https://play.google.com/store/apps/details?id=com.example.hideout";

// Matches a whole log line, unlike LogCapture::Contains as used elsewhere: a longer line with this
// text inside it does not count.
bool Logged(const std::string& line) {
    const auto& lines = engine::LogCapture::Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One row: the stored state before the menu loads, then which of the two prompts must follow.
struct VisitCase {
    int visit;
    std::string rateURL;
    int rated;
    bool popUp;
    bool interstitial;
};

TEST(MainMenu, FromTheFourthVisitAsksForARatingOrAnInterstitial) {
    // Up to visit 3 nothing shows. From visit 4 the pop-up needs both a link and no earlier
    // rating; when either is missing, the interstitial is requested instead. Visit 9 shows that
    // the rule is "from the fourth", not "on the fourth".
    const VisitCase cases[] = {
        {1, kRateURL, 0, false, false}, {2, kRateURL, 0, false, false}, {3, "", 0, false, false},
        {4, kRateURL, 0, true, false},  {4, "", 0, false, true},        {4, kRateURL, 1, false, true},
        {9, kRateURL, 0, true, false},
    };
    for (const VisitCase& c : cases) {
        // Each row needs a log of its own: a request line left over from the fifth or sixth row
        // would fail the seventh, which expects none.
        engine::LogCapture::Clear();
        Menu menu;
        // Loading the menu counts the visit itself, so the stored value is one lower: for visit 4
        // it is 3, and 4 is read back afterwards.
        PlayerPrefs::SetInt("EnableCount", c.visit - 1);
        PlayerPrefs::SetString("RateURL", c.rateURL);
        PlayerPrefs::SetInt("RateGame", c.rated);
        menu.Load();
        const std::string what = "visit " + std::to_string(c.visit) + " url \"" + c.rateURL + "\" rated " + std::to_string(c.rated);
        EXPECT_EQ(PlayerPrefs::GetInt("EnableCount", 0), c.visit) << what;
        EXPECT_EQ(menu.Object("RatePanel")->activeSelf(), c.popUp) << what;
        // No ads facade here: the request shows as its log line.
        EXPECT_EQ(Logged("Adsmanager is Null"), c.interstitial) << what;
    }
}

TEST(MainMenu, AnEmptyRatingLinkDimsTheRateButtonAndMakesItInert) {
    for (const std::string& url : {std::string(), kRateURL}) {
        Menu menu;
        PlayerPrefs::SetString("RateURL", url);
        menu.Load();
        auto* group = menu.Object("MainPage/RateButton")->GetComponent<engine::CanvasGroup>();
        EXPECT_FLOAT_EQ(group->alpha, url.empty() ? 0.5f : 1.0f);
        EXPECT_EQ(group->interactable, !url.empty());
        // The tap is sent in both cases; with no link it must open nothing and must not mark the
        // game as rated.
        menu.Tap("MainPage/RateButton");
        EXPECT_EQ(engine::Device::lastOpenedURL(), url);
        EXPECT_EQ(PlayerPrefs::GetInt("RateGame", 0), url.empty() ? 0 : 1);
    }
}

TEST(MainMenu, TheThirdOfFiveStarsColoursThreeThenRatesASecondLater) {
    Menu menu;
    // Makes this the fourth visit, which with a link and no rating yet opens the pop-up.
    PlayerPrefs::SetInt("EnableCount", 3);
    PlayerPrefs::SetString("RateURL", kRateURL);
    menu.Load();
    ASSERT_TRUE(menu.Object("RatePanel")->activeSelf());
    const glm::vec4 gold = game::MainMenuCanvas::instance->rateBtnColor;
    const glm::vec4 before = menu.Object("RatePanel/Window/Star4")->GetComponent<engine::Image>()->color;
    // If the fourth star were gold from the start, the loop below could not tell coloured stars
    // from untouched ones.
    ASSERT_NE(before, gold);

    menu.Tap("RatePanel/Window/Star3");
    for (int i = 1; i <= 5; ++i) {
        const glm::vec4 c = menu.Object("RatePanel/Window/Star" + std::to_string(i))->GetComponent<engine::Image>()->color;
        // Stars 1 to 3 must turn gold while 4 and 5 keep the colour read from star 4 before the
        // tap.
        EXPECT_EQ(c, i <= 3 ? gold : before) << "star " << i;
    }
    EXPECT_TRUE(menu.Object("RatePanel")->activeSelf()) << "the coloured stars show first";
    EXPECT_EQ(engine::Device::lastOpenedURL(), "");
    menu.world.RunSeconds(1.0f);
    EXPECT_FALSE(menu.Object("RatePanel")->activeSelf());
    EXPECT_EQ(engine::Device::lastOpenedURL(), kRateURL);
    EXPECT_EQ(PlayerPrefs::GetInt("RateGame", 0), 1);
}

TEST(MainMenu, ACashVideoWatchedToTheEndAddsExactly200) {
    Menu menu;
    PlayerPrefs::SetInt("PlayerCash", 35);
    menu.Load();
    auto* label = menu.Object("Cash/Amount")->GetComponent<engine::Text>();
    EXPECT_EQ(label->text, "$ 35");
    ASSERT_TRUE(game::AdRewardManager::RM);
    // The test never picks a reward kind, so loading the menu must have chosen the coin reward.
    EXPECT_EQ(game::AdRewardManager::RM->rewardType, game::AdRewardManager::RewardType::CoinReward);
    // Reports the video's result directly, so no ad has to play: 35 + 200 = 235, and the second
    // success gives 435. The label is compared too, since it must follow the stored sum without a
    // reload.
    game::AdRewardManager::RM->RewardMananger(true);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCash", 0), 235);
    EXPECT_EQ(label->text, "$ 235");
    game::AdRewardManager::RM->RewardMananger(true);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCash", 0), 435);
    game::AdRewardManager::RM->RewardMananger(false);
    // This success comes after a failure and must pay nothing, so the sum stays at 435 rather than
    // 635.
    game::AdRewardManager::RM->RewardMananger(true);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCash", 0), 435) << "a failed video stops the payments";
}

TEST(MainMenu, EveryVisitStartsTheGameplayMusicLoop) {
    Menu menu;
    menu.Load();
    game::AudioManager* audio = game::AudioManager::am.get();
    ASSERT_NE(audio, nullptr);
    // Compared with the manager's own field, so the test does not depend on which sound the scene
    // assigns.
    EXPECT_EQ(audio->audioSource->clip, audio->gamePlayAudio);
    EXPECT_TRUE(audio->audioSource->loop);
    EXPECT_TRUE(audio->audioSource->isPlaying());
}

TEST(MainMenu, ShowsLevelsCompletedPlusOneWhereTheStoredLevelWrapped) {
    Menu menu;
    // The two values disagree on purpose: 2 completed gives LEVEL 3, while the stored selection
    // would give LEVEL 1.
    PlayerPrefs::SetInt("LevelCompleted", 2);
    PlayerPrefs::SetInt("LevelSelected", 1);
    menu.Load();
    EXPECT_EQ(menu.Object("MainPage/Level")->GetComponent<engine::Text>()->text, "LEVEL 3");
}

TEST(MainMenu, LinksOpenThroughTheDeviceService) {
    struct Link {
        std::string button;
        // A function pointer, so the address is asked for when the row is checked, not when the
        // table is built.
        const std::string& (*address)();
    };
    for (const Link& link : {Link{"PrivacyButton", &game::Constant::m_PrivacyPolicy},
                             Link{"LikeButton", &game::Constant::m_SocialLike}}) {
        Menu menu;
        menu.Load();
        menu.Tap("MainPage/" + link.button);
        // Without this check an empty address would equal the result of a tap that opened nothing.
        EXPECT_FALSE(link.address().empty());
        EXPECT_EQ(engine::Device::lastOpenedURL(), link.address()) << link.button;
    }
}

}  // namespace
