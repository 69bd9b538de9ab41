// The maker's SDK against a loopback server holding its files.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/TempFolder.h"
#include "game/remote/KOR_DataFile.h"
#include "game/remote/KOR_Settings.h"
#include "game/remote/RemoteServer.h"

namespace {

using game::KOR_Settings;
using game::KOR_Sdk::KOR_Ads;
using remote_test::RemoteServer;

const std::string kServerFiles = std::string(HIDEOUT_TEST_DATA) + "/kor/server";
const std::string kSettingsPath = "/wp-content/appsremotesettings/My_Game.txt";
// The group's name comes out of the settings file, so this request can only be made after the
// first answer has been parsed.
const std::string kGroupPath = "/wp-content/creatives/groupA.txt";
const std::string kAppsPath = "/wp-content/AppsList.txt";

// Reads in binary so that files can be compared byte for byte. A file that cannot be opened gives
// an empty text instead of an error.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The component lives in the world's object, so the pointer is good only as long as the world is.
KOR_Settings* StartSdk(engine::World& world) {
    return world.CreateObject("KOR_SDK")->AddComponent<KOR_Settings>();
}

// isInitializing is a text with three states: "none" until the chain is over, then "true" after
// success or "false" after a fault. This tells only that the chain is over, not how it went.
bool ChainEnded(const KOR_Settings* sdk) { return sdk->isInitializing != "none"; }

// A data file from an earlier start, told apart by its banner id.
void SaveEarlierData() {
    game::KOR_Sdk::KOR_Data earlier;
    earlier.remoteSettings_KOR.sdkGPBanner = "earlier";
    KOR_Ads::SaveKOR_DataFile(earlier);
}

TEST(KOR_Settings, FetchesTheThreeFilesOneAfterTheOtherAndSavesThem) {
    RemoteServer server(kServerFiles);
    engine::World world(remote_test::Options(server.Base()));
    KOR_Settings* sdk = StartSdk(world);
    ASSERT_TRUE(remote_test::PumpUntil(world, [&] { return ChainEnded(sdk); }));
    EXPECT_EQ(sdk->isInitializing, "true");
    EXPECT_TRUE(sdk->isInitialized);
    // "My Game" is asked for as My_Game.txt, its creative group groupA as groupA.txt.
    const std::vector<std::string> paths = server.Paths();
    // More than three paths may be noted, since icons are fetched once the chain is through. Only
    // the first three are compared.
    ASSERT_GE(paths.size(), 3u);
    const std::vector<std::string> chain(paths.begin(), paths.begin() + 3);
    EXPECT_EQ(chain, (std::vector<std::string>{kSettingsPath, kGroupPath, kAppsPath}));
    const auto saved = KOR_Ads::GetData();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->remoteSettings_KOR.sdkGPBanner, "gp-banner");
    EXPECT_EQ(saved->creativeGroup.appNames_GP, (std::vector<std::string>{"A", "B", "My Game"}));
    ASSERT_EQ(saved->appsList.gameList.size(), 3u);
    EXPECT_EQ(saved->appsList.gameList[0].imageUrls.size(), 3u);
    // The link is built around the app's id, here com.maker.mygame.
    EXPECT_EQ(sdk->GetRateGameLink(), "https://play.google.com/store/apps/details?id=com.maker.mygame&hl=en");
}

TEST(KOR_Settings, EachFaultIsLoggedAndKeepsTheEarlierDataFile) {
    // One fault: `path` is the file it strikes, `serve` installs it on the server, and `logged` is
    // a piece of the line it must leave in the log. A null `serve` means that no server is asked
    // at all and the world gets an address where the connection is refused.
    struct Case {
        std::string name, path;
        std::function<void(RemoteServer&, const std::string&)> serve;
        std::string logged;
    };
    // Two lambdas deep: the outer call fixes the code, the inner one installs the handler for a
    // case. The code is captured by value because the handler runs later, on the server's side,
    // when this call has long returned.
    const auto status = [](int code) {
        return [code](RemoteServer& s, const std::string& path) {
            s.Answer(path, [code](const httplib::Request&, httplib::Response& r) { r.status = code; });
        };
    };
    const auto body = [](std::string text) {
        return [text](RemoteServer& s, const std::string& path) {
            s.Answer(path, [text](const httplib::Request&, httplib::Response& r) { r.set_content(text, "text/plain"); });
        };
    };
    // The faults are spread over the first, second and third request, so the earlier file must
    // survive a chain that breaks at the start, in the middle or just before its end.
    const Case cases[] = {
        {"connection refused", "", nullptr, "Could not download file: AppRemoteSettings: http://127.0.0.1:1/"},
        {"404", kSettingsPath, status(404), "Could not download file: AppRemoteSettings: " },
        {"500", kGroupPath, status(500), "Could not download file: CreativeGroup: "},
        {"slower than the time-out", kAppsPath,
         [](RemoteServer& s, const std::string& path) { s.Answer(path, s.Hold()); }, "timed out"},
        {"cut short", kAppsPath,
         [](RemoteServer& s, const std::string& path) {
             s.Answer(path, [](const httplib::Request&, httplib::Response& r) {
                 // The header promises 1000 bytes, but the first call writes 14 and the second, at
                 // offset 14, gives up. The client has to notice the missing 986 instead of
                 // parsing what it got.
                 r.set_content_provider(1000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
                     if (offset > 0) return false;  // the connection drops after the first bytes
                     sink.write("{\"gameList\": [", 14);
                     return true;
                 });
             });
         },
         "Could not download file: AppsList: "},
        {"over the cap", kGroupPath, body(std::string(remote_test::TestLimits().maxBodyBytes + 1, ' ')),
         "the body is over the limit"},
        {"malformed JSON", kAppsPath, body("{\"gameList\": [}"), "Could not parse config file AppsList"},
        {"wrong shape", kSettingsPath, body("{\"creativeGroup\": 5}"),
         "Could not parse config file AppRemoteSettings: creativeGroup: expected a text"},
        {"a list where an object goes", kAppsPath, body("{\"gameList\": [3]}"),
         "Could not parse config file AppsList: gameList[0]: expected a JSON object"},
        {"redirect loop", kGroupPath,
         [](RemoteServer& s, const std::string& path) {
             // The path redirects to itself, so the case ends only because the client stops
             // following.
             s.Answer(path, [path](const httplib::Request&, httplib::Response& r) { r.set_redirect(path); });
         },
         "Could not download file: CreativeGroup: "},
        {"an HTML error page", kSettingsPath, [](RemoteServer& s, const std::string& path) {
             // The status stays 200, so the download itself succeeds and the fault shows only when
             // the text is parsed.
             s.Answer(path, [](const httplib::Request&, httplib::Response& r) {
                 r.set_content("<html><body>Service Unavailable</body></html>", "text/html");
             });
         },
         "Could not parse config file AppRemoteSettings"},
        // 32 MB of zeros in 33 KB: the client takes the bytes as sent and never inflates them.
        {"a gzip bomb", kAppsPath, [](RemoteServer& s, const std::string& path) {
             s.Answer(path, [](const httplib::Request&, httplib::Response& r) {
                 // At 33 KB the body is below the 64 KB cap and passes the download, which is why
                 // a parse error is expected here and not a size error.
                 r.set_header("Content-Encoding", "gzip");
                 r.set_content(FileBytes(std::string(HIDEOUT_TEST_DATA) + "/kor/zeros-32MB.gz"), "application/json");
             });
         },
         "Could not parse config file AppsList"},
        {"redirect to another scheme", kAppsPath,
         [](RemoteServer& s, const std::string& path) {
             // Following this would mean leaving HTTP for a local file. The client must count it
             // as a failed download.
             s.Answer(path, [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/passwd"); });
         },
         "Could not download file: AppsList: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Folder, server and world are new for each case, and this order matters at the end: the
        // world goes first, then the server it talks to, then the folder it wrote to.
        engine::test::TempFolder data;
        RemoteServer server(kServerFiles);
        // Installed before the SDK starts, so that the very first request can already meet the
        // fault.
        if (c.serve) c.serve(server, c.path);
        engine::World world(remote_test::Options(c.serve ? server.Base() : "http://127.0.0.1:1/", data.Path()));
        // Saved before the SDK starts, so the failing chain has a file it could damage.
        SaveEarlierData();
        const std::string before = FileBytes(KOR_Ads::FilePath());
        KOR_Settings* sdk = StartSdk(world);
        ASSERT_TRUE(remote_test::PumpUntil(world, [&] { return ChainEnded(sdk); }));
        // Lets the held handler of the time-out case finish. In the other cases nobody is waiting
        // and the call does no harm.
        server.Release();
        EXPECT_EQ(sdk->isInitializing, "false");
        EXPECT_FALSE(sdk->isInitialized);
        EXPECT_TRUE(engine::LogCapture::Contains(c.logged)) << sdk->error_;
        // Comparing bytes is stricter than reading the data back: even a rewrite with equal
        // content in another form would show.
        EXPECT_EQ(FileBytes(KOR_Ads::FilePath()), before);
        // What the ads take at a later start is still the earlier start's.
        const auto settings = sdk->GetRemoteSettings();
        ASSERT_TRUE(settings.has_value());
        EXPECT_EQ(settings->sdkGPBanner, "earlier");
        // Several cases expect the same words, such as "Could not parse config file AppsList", so
        // a line left here could hide a missing one later.
        engine::LogCapture::Clear();
    }
}

TEST(KOR_Settings, ASecondStartOfflineServesTheDataFile) {
    engine::test::TempFolder data;
    {
        RemoteServer server(kServerFiles);
        engine::World world(remote_test::Options(server.Base(), data.Path()));
        KOR_Settings* sdk = StartSdk(world);
        ASSERT_TRUE(remote_test::PumpUntil(world, [&] { return ChainEnded(sdk); }));
    }
    // The first world and its server are closed by now; only the data folder is carried over.
    engine::World world(remote_test::Options("http://127.0.0.1:1/", data.Path()));
    KOR_Settings* sdk = StartSdk(world);
    ASSERT_TRUE(remote_test::PumpUntil(world, [&] { return ChainEnded(sdk); }));
    // The chain fails, yet the getters below still answer: they depend on the data file, not on
    // this start having succeeded.
    EXPECT_EQ(sdk->isInitializing, "false");
    const auto settings = sdk->GetRemoteSettings();
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->sdkGPRewarded, "gp-rewarded");
    EXPECT_EQ(sdk->GetRateGameLink(), "https://play.google.com/store/apps/details?id=com.maker.mygame&hl=en");
}

TEST(KOR_Settings, FirstStartOfflineHasNoSettings) {
    KOR_Settings* sdk = nullptr;
    engine::World world(remote_test::Options("http://127.0.0.1:1/"));
    sdk = StartSdk(world);
    ASSERT_TRUE(remote_test::PumpUntil(world, [&] { return ChainEnded(sdk); }));
    EXPECT_FALSE(sdk->GetRemoteSettings().has_value());
    EXPECT_TRUE(engine::LogCapture::Contains("KOR SDK not initialize"));
    // With no data at all the link is an empty text, so a caller has to check for that before
    // opening it.
    EXPECT_EQ(sdk->GetNewGameAdLink(), "");
}

// The icons taken from the queue, by app, as the panel would take them.
std::vector<std::string> TakeIcons(engine::World& world, KOR_Settings* sdk, int count) {
    std::vector<std::string> labels;
    // PumpUntil's answer is dropped on purpose: if the frames run out, the list comes back too
    // short and the caller's comparison fails. The inner loop empties the queue on each pass,
    // since more than one icon may be waiting.
    remote_test::PumpUntil(world, [&] {
        while (auto icon = sdk->GetIconGameAd()) labels.push_back(icon->label);
        return int(labels.size()) >= count;
    }, 20000);
    return labels;
}

TEST(KOR_Settings, PromotesTheOtherAppsInTurnAcrossRestartsAndNeverItself) {
    engine::test::TempFolder data;
    RemoteServer server(kServerFiles);
    {
        engine::World world(remote_test::Options(server.Base(), data.Path()));
        KOR_Settings* sdk = StartSdk(world);
        // The group lists A, B and "My Game". The game itself is left out, so the turn goes A, B
        // and then back to A.
        EXPECT_EQ(TakeIcons(world, sdk, 3), (std::vector<std::string>{"A", "B", "A"}));
        EXPECT_EQ(sdk->targeted_Apps, (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(sdk->newGame, "A");
        EXPECT_EQ(sdk->GetNewGameAdLink(), "https://play.google.com/store/apps/details?id=com.maker.a&hl=en");
    }
    engine::World world(remote_test::Options(server.Base(), data.Path()));
    // Three icons were taken before the restart, ending with A, so the turn goes on with B.
    // Starting again with A would mean that the place in the list had not been kept in the data
    // folder.
    EXPECT_EQ(TakeIcons(world, StartSdk(world), 2), (std::vector<std::string>{"B", "A"}));
}

TEST(KOR_Settings, AStoredTurnPastTheListStartsAgainAtTheFirstApp) {
    RemoteServer server(kServerFiles);
    engine::World world(remote_test::Options(server.Base()));
    // Only A and B can be promoted, so 7 lies past the end. It is set before the SDK starts, which
    // must fall back to index 0, show A and store 1 as the next turn.
    engine::PlayerPrefs::SetInt("lastAdLoaded_Kor", 7);
    KOR_Settings* sdk = StartSdk(world);
    EXPECT_EQ(TakeIcons(world, sdk, 1), std::vector<std::string>{"A"});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("lastAdLoaded_Kor", 0), 1);
}

TEST(KOR_Settings, OnlyTheFirstTwoOfThreeIconLinksAreShown) {
    RemoteServer server(kServerFiles);
    engine::World world(remote_test::Options(server.Base()));
    KOR_Settings* sdk = StartSdk(world);
    // A set, because the same icon may come round several times before the other one does.
    std::set<std::string> shown;
    remote_test::PumpUntil(world, [&] {
        // The texture's name ends in the file name of its link, and the text after the last slash
        // is kept: ".../a1.png" becomes "a1.png". A name without a slash would stay whole, since
        // npos + 1 is 0.
        while (auto icon = sdk->GetIconGameAd())
            if (icon->label == "A") shown.insert(icon->texture->name.substr(icon->texture->name.rfind('/') + 1));
        return shown.size() == 2;
    }, 40000);
    EXPECT_EQ(shown, (std::set<std::string>{"a1.png", "a2.png"}));
    // The third link must not even be asked for; that it was never shown would not prove this.
    for (const std::string& path : server.Paths()) EXPECT_EQ(path.find("a3.png"), std::string::npos);
}

TEST(KOR_Settings, TheQueueStopsAtSixAndFillsAgainWhenOneIsTaken) {
    RemoteServer server(kServerFiles);
    engine::World world(remote_test::Options(server.Base()));
    KOR_Settings* sdk = StartSdk(world);
    ASSERT_TRUE(remote_test::PumpUntil(world, [&] { return sdk->iconCached_Ads.size() == 6; }, 20000));
    const size_t requests = server.Paths().size();
    // Thirty seconds of game time give the caching ample chance to go past six if it did not
    // pause.
    world.RunSeconds(30.0f);
    EXPECT_EQ(sdk->iconCached_Ads.size(), 6u);
    EXPECT_EQ(server.Paths().size(), requests);  // paused: nothing more fetched
    // Taking one leaves five, which must wake the caching; the wait below ends when the sixth is
    // back.
    sdk->GetIconGameAd();
    ASSERT_TRUE(remote_test::PumpUntil(world, [&] { return sdk->iconCached_Ads.size() == 6; }, 20000));
}

TEST(KOR_Settings, AnIconThatIsNotAnImageIsLoggedAndCachingGoesOn) {
    RemoteServer server(kServerFiles);
    server.Answer("/wp-content/icons/b1.png", [](const httplib::Request&, httplib::Response& r) {
        // The content type claims a PNG while the bytes are plain text, so the icon has to be
        // judged by its bytes.
        r.set_content("hello", "image/png");
    });
    engine::World world(remote_test::Options(server.Base()));
    KOR_Settings* sdk = StartSdk(world);
    // B's turn comes between these two but yields no icon, so A follows A. The bad icon costs its
    // own turn and does not stop the queue.
    EXPECT_EQ(TakeIcons(world, sdk, 2), (std::vector<std::string>{"A", "A"}));
    EXPECT_TRUE(engine::LogCapture::Contains("Could not download creative"));
    EXPECT_TRUE(engine::LogCapture::Contains("b1.png: not a PNG image"));
}

}  // namespace
