// The ad-unit configuration against a loopback server holding the maker's files.
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/TempFolder.h"
#include "game/ads/AdsManager.h"
#include "game/remote/KOR_Ads.h"
#include "game/remote/KOR_Settings.h"
#include "game/remote/RemoteServer.h"

namespace {

using engine::PlayerPrefs;
using remote_test::RemoteServer;

const std::string kServerFiles = std::string(HIDEOUT_TEST_DATA) + "/kor/server";

// Each pair is a stored key and the id the server's files give for it. The spelling is part of the
// key, "Andriod" in some and "Android" in others: a key written in another way would read back as
// "unset".
const std::vector<std::pair<std::string, std::string>> kAdKeys = {
    {"AndriodAppId", "gp-app"},
    {"IosAppId", "ios-app"},
    {"AndriodBanner", "gp-banner"},
    {"IosBanner", "ios-banner"},
    {"AndriodInterstitial", "gp-interstitial"},
    {"IosInterstitial", "ios-interstitial"},
    {"AndroidRewarded", "gp-rewarded"},
    {"IosRewarded", "ios-rewarded"},
    {"Andriod_VAds", "gp-video"},
    {"Ios_VAds", "ios-video"},
};

// The splash scene's set-up, built by code: the maker's SDK object and the inactive ads manager.
struct SdkObjects {
    // The ads object is switched off before AdsManager is added to it, so the component arrives on
    // an inactive object. The tests can then read activeSelf as the sign that the ads were
    // started. The links between the components are set by hand here and must be in place before
    // the first frame runs.
    explicit SdkObjects(engine::World& world) {
        adsManager = world.CreateObject("AdsManager");
        adsManager->SetActive(false);
        auto* sdk = world.CreateObject("KOR_SDK");
        settings = sdk->AddComponent<game::KOR_Settings>();
        ads = sdk->AddComponent<game::KOR_Ads>();
        ads->KOR_Settings_instance = settings;
        ads->adsManager = adsManager;
        adsManager->AddComponent<game::AdsManager>()->kOR_Ads = ads;
    }
    engine::SceneObject* adsManager;
    game::KOR_Settings* settings;
    game::KOR_Ads* ads;
};

// The fallback "unset" is none of the expected ids, so a key that was never written fails just as
// a wrong value does, and the key in the message tells which one.
void ExpectAdKeys() {
    for (const auto& [key, value] : kAdKeys) EXPECT_EQ(PlayerPrefs::GetString(key, "unset"), value) << key;
}

TEST(KOR_Ads, FirstStartOnlineStoresTheIdsAndOnlyThenStartsTheAds) {
    RemoteServer server(kServerFiles);
    engine::World world(remote_test::Options(server.Base()));
    SdkObjects sdk(world);
    // A single frame without the network poll that PumpUntil adds: the ads must still be off and
    // no id stored yet.
    world.Frame();
    EXPECT_FALSE(sdk.adsManager->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetString("AndriodBanner", "unset"), "unset");
    // No frame runs between this wait and the checks below, so the ids must already be stored at
    // the moment the ads object goes active.
    ASSERT_TRUE(remote_test::PumpUntil(world, [&] { return sdk.adsManager->activeSelf(); }));
    EXPECT_TRUE(sdk.settings->isInitialized);
    EXPECT_EQ(PlayerPrefs::GetInt("Initiilzed", 0), 1);
    ExpectAdKeys();
    EXPECT_EQ(PlayerPrefs::GetString("RateURL", "unset"),
              "https://play.google.com/store/apps/details?id=com.maker.mygame&hl=en");
    EXPECT_EQ(game::AdsManager::instance.get(), sdk.adsManager->GetComponent<game::AdsManager>());
}

TEST(KOR_Ads, FirstStartOfflineLeavesTheAdsOff) {
    engine::World world(remote_test::Options("http://127.0.0.1:1/"));
    SdkObjects sdk(world);
    ASSERT_TRUE(remote_test::PumpUntil(world, [&] { return sdk.settings->isInitializing != "none"; }));
    // The chain has failed by now; two more seconds give a late activation the chance to show
    // itself.
    world.RunSeconds(2.0f);
    EXPECT_FALSE(sdk.adsManager->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("Initiilzed", 0), 0);
}

TEST(KOR_Ads, ASecondStartOfflineRewritesTheIdsFromTheDataFileBeforeTheFirstFrame) {
    // Declared before both worlds so that the folder outlives them and the second start finds the
    // data file of the first.
    engine::test::TempFolder data;
    {
        RemoteServer server(kServerFiles);
        engine::World world(remote_test::Options(server.Base(), data.Path()));
        SdkObjects sdk(world);
        ASSERT_TRUE(remote_test::PumpUntil(world, [&] { return sdk.adsManager->activeSelf(); }));
        // Without these stale values the second start would pass on what the first one had left in
        // the prefs, even if it rewrote nothing.
        for (const auto& key : kAdKeys) PlayerPrefs::SetString(key.first, "stale");
        PlayerPrefs::SetString("RateURL", "stale");
        world.Frame();
    }
    engine::World world(remote_test::Options("http://127.0.0.1:1/", data.Path()));
    SdkObjects sdk(world);
    // The server is gone and the new address answers nothing, so the right ids after this one
    // frame can only come from the data file.
    world.Frame();
    EXPECT_TRUE(sdk.adsManager->activeSelf());
    ExpectAdKeys();
    EXPECT_EQ(PlayerPrefs::GetString("RateURL", "unset"),
              "https://play.google.com/store/apps/details?id=com.maker.mygame&hl=en");
}

}  // namespace
