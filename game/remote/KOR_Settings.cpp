/*
 * Downloads three JSON files in a chain, where reading one reply starts the next request, and a
 * failure ends the chain. The tag passed as `filename` travels with each request and tells
 * ReadDataFiles which record the reply fills. After the last file the collected kOR_Data_ is saved
 * and read back into file_Data_Loaded, the copy that the getters and the ad code use. From then on
 * a timer keeps refilling the queue of icon ads, walking through the targeted apps in turn. Before
 * the chain is done, GetRemoteSettings answers from the file of an earlier run.
 */
#include "game/remote/KOR_Settings.h"

#include <algorithm>

#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/net/Net.h"
#include "engine/net/Url.h"
#include "engine/random/Random.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/ResourceCache.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/remote/KOR_DataFile.h"

namespace game {
namespace {

using KOR_Sdk::AppData_Struct;

// Preference key for the position in targeted_Apps of the next ad to load; being stored, it lets
// the rotation go on in the next run.
constexpr const char* kLastAdLoaded = "lastAdLoaded_Kor";

bool OnIOS() { return engine::Application::platform() == "iOS"; }

std::string StoreLink(const AppData_Struct& app) { return OnIOS() ? app.appStoreLink : app.playStoreLink; }

// The result points into `data` and is good only until that record is replaced. With duplicate
// names the first entry wins.
const AppData_Struct* FindApp(const std::optional<KOR_Sdk::KOR_Data>& data, const std::string& name) {
    if (!data) return nullptr;
    for (const AppData_Struct& app : data->appsList.gameList)
        if (app.name == name) return &app;
    return nullptr;
}

// A link from the apps list is fetched when it is http or https, or relative to the list itself
// (the bundled copy lists its icons that way) without climbing out of the list's folder.
std::string CreativeUrl(const std::string& appsListUrl, const std::string& link, std::string& refusal) {
    if (engine::IsHttpUrl(link)) return link;
    const bool plain = !link.empty() && std::none_of(link.begin(), link.end(), [](char c) {
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '\\';
    });
    // The added slashes let one search find ".." as a whole segment at the start, middle or end:
    // "../a.png" becomes "/../a.png/" and is refused, while "a..b.png" passes.
    if (plain && engine::UrlScheme(link).empty() && link.front() != '/' && ("/" + link + "/").find("/../") == std::string::npos)
        return engine::ResolveUrl(appsListUrl, link);
    refusal = link + ": only http and https links are fetched";
    return "";
}

// The client's errors already name the URL.
std::string ErrorText(const std::string& url, const engine::HttpResponse& response) {
    return response.error.empty() ? url + ": HTTP status " + std::to_string(response.status) : response.error;
}

}  // namespace

void KOR_Settings::OnEnable() {
    kOR_Settings_ = engine::Resources::Load<KOR_Settings_Data>("KOR_Settings");
    InitRemoteSettings();
}

void KOR_Settings::InitRemoteSettings() {
    // Until the chain completes again, GetRemoteSettings goes back to the saved file.
    isInitialized = false;
    if (!kOR_Settings_ || kOR_Settings_->gameName.empty()) {
        engine::LogError("Game Name Is missing");
        return;
    }
    std::string fileName = kOR_Settings_->gameName;
    // Spaces turn into underscores before the encoding, so "My Game" asks for "My_Game.txt".
    std::replace(fileName.begin(), fileName.end(), ' ', '_');
    LoadFile(kOR_Settings_->urlRemoteSettings + engine::PercentEncode(fileName) + ".txt", "AppRemoteSettings");
}

void KOR_Settings::LoadFile(const std::string& url, const std::string& filename) {
    // The reply may come when this component is already gone, so the callback tests the Ref before
    // using it and holds its own copies of both strings.
    engine::Ref<KOR_Settings> self = this;
    engine::Net::Get(url, [self, url, filename](const engine::HttpResponse& response) {
        if (self) self->FileLoaded(url, filename, response);
    });
}

void KOR_Settings::FileLoaded(const std::string& url, const std::string& filename, const engine::HttpResponse& response) {
    if (!response.ok()) {
        Fail("Could not download file: " + filename + ": " + ErrorText(url, response));
        return;
    }
    ReadDataFiles(response.body, filename);
}

void KOR_Settings::Fail(std::string error) {
    error_ = std::move(error);
    // A text with three states: "none" before any outcome, "false" after a failure, "true" once
    // all files are in.
    isInitializing = "false";
    engine::LogError(error_);
}

void KOR_Settings::ReadDataFiles(const std::string& text, const std::string& filename) {
    // A bad file throws before its branch asks for the next one, so the catch below is where the
    // chain stops.
    try {
        const engine::ContentJson parsed = engine::ParseContentJson(text, filename);
        if (!parsed) throw KOR_Sdk::RecordError(parsed.error);
        if (parsed.root.is_discarded()) throw KOR_Sdk::RecordError("not JSON");
        if (filename == "AppRemoteSettings") {
            KOR_Sdk::FromJson(parsed.root, kOR_Data_.remoteSettings_KOR);
            // The order is fixed: the address of the creative group is built from the
            // creativeGroup field just read.
            InitCreativeGroup();
        } else if (filename == "CreativeGroup") {
            KOR_Sdk::FromJson(parsed.root, kOR_Data_.creativeGroup);
            // On success error_ takes the name of the step reached, so a text in it does not by
            // itself mean a failure.
            error_ = "CreativeGroups";
            InitAllAppsData();
        } else if (filename == "AppsList") {
            KOR_Sdk::FromJson(parsed.root, kOR_Data_.appsList);
            error_ = "AppsList";
            KOR_Sdk::KOR_Ads::SaveKOR_DataFile(kOR_Data_);
            // Read back from disk, so this run works with what a later start would find. If the
            // save failed, this is the older file's content, or empty.
            file_Data_Loaded = KOR_Sdk::KOR_Ads::GetData();
            CacheAllAds();
            isInitialized = true;
            isInitializing = "true";
        }
    } catch (const std::exception& e) {
        error_ = "Could not parse config file";
        isInitializing = "false";
        engine::LogError("Could not parse config file " + filename + ": " + e.what());
    }
}

void KOR_Settings::InitCreativeGroup() {
    LoadFile(kOR_Settings_->urlCreativesGroups + engine::PercentEncode(kOR_Data_.remoteSettings_KOR.creativeGroup) + ".txt",
             "CreativeGroup");
}

void KOR_Settings::InitAllAppsData() { LoadFile(kOR_Settings_->urlllApps, "AppsList"); }

// Reschedules itself in both branches, every 3 seconds while the queue is filling and every 10
// once it is full. Invoke finds it by the name registered in Reflect.
void KOR_Settings::CacheAllAds() {
    if (int(iconCached_Ads.size()) <= maxLimit_IconCached_Ads) {
        CacheIconAd();
        Invoke("CacheAllAds", 3.0f);
    } else {
        Invoke("CacheAllAds", 10.0f);
    }
}

void KOR_Settings::CacheIconAd() {
    // Must run first: it builds targeted_Apps and brings the stored position into range, which the
    // indexing below relies on.
    if (!IsAdValid(0)) return;
    const std::string& wanted = (*targeted_Apps)[size_t(engine::PlayerPrefs::GetInt(kLastAdLoaded, 0))];
    if (const AppData_Struct* app = FindApp(file_Data_Loaded, wanted)) LoadImage(*app);
    // Moves on even when the app is not in the apps list or its image fails, so one bad entry does
    // not hold up the others.
    UpdatePrefabForNextAd();
}

bool KOR_Settings::IsAdValid(int) {
    if (!targeted_Apps) {
        engine::Log("targeted_Apps is null initializing again wait...");
        GetTargetedAdsList();
    }
    if (targeted_Apps->empty()) return false;
    const int last = engine::PlayerPrefs::GetInt(kLastAdLoaded, 0);
    // The stored position may stem from a run with a longer list: 7 with only four apps left
    // starts again at 0.
    if (last < 0 || last >= int(targeted_Apps->size())) engine::PlayerPrefs::SetInt(kLastAdLoaded, 0);
    return true;
}

void KOR_Settings::GetTargetedAdsList() {
    // Creates the list even without data, so that IsAdValid can look into it and finds it empty.
    targeted_Apps.emplace();
    if (file_Data_Loaded)
        *targeted_Apps = OnIOS() ? file_Data_Loaded->creativeGroup.appNames_IOS : file_Data_Loaded->creativeGroup.appNames_GP;
    const std::string self = kOR_Settings_ ? kOR_Settings_->gameName : "";
    // Takes this game's own name out, so that it does not advertise itself.
    if (auto at = std::find(targeted_Apps->begin(), targeted_Apps->end(), self); at != targeted_Apps->end())
        targeted_Apps->erase(at);
    if (!targeted_Apps->empty()) newGame = targeted_Apps->front();
}

void KOR_Settings::UpdatePrefabForNextAd() {
    const int next = engine::PlayerPrefs::GetInt(kLastAdLoaded, 0) + 1;
    // With four apps the position runs 0, 1, 2, 3 and then back to 0.
    engine::PlayerPrefs::SetInt(kLastAdLoaded, next >= int(targeted_Apps->size()) ? 0 : next);
}

void KOR_Settings::LoadImage(const AppData_Struct& gameId) {
    const int links = int(gameId.imageUrls.size());
    if (links == 0) return;
    // The last of two or more links is never drawn; with fewer than three there is nothing to draw.
    const int index = links > 2 ? engine::Random::Range(0, links - 1) : 0;
    std::string refusal;
    const std::string url = CreativeUrl(kOR_Settings_->urlllApps, gameId.imageUrls[size_t(index)], refusal);
    if (url.empty()) {
        error_ = "Could not download creative " + refusal;
        engine::LogError(error_);
        return;
    }
    engine::Ref<KOR_Settings> self = this;
    // The name and store link are copied into the callback, because `gameId` can point into
    // file_Data_Loaded, which may be replaced before the image arrives.
    engine::Net::GetImage(url, [self, label = gameId.name, appURL = StoreLink(gameId)](const engine::Net::Image& image) {
        if (!self) return;
        if (!image.error.empty()) {
            self->error_ = "Could not download creative " + image.error;
            engine::LogError(self->error_);
        } else if (!image.texture) {
            self->error_ = "Texture is null";
        } else {
            self->texture_ = image.texture;
            self->iconCached_Ads.push_back({label, appURL, image.texture});
        }
    });
}

std::optional<KOR_Sdk::RemoteSettings_KOR> KOR_Settings::GetRemoteSettings() {
    if (isInitialized && file_Data_Loaded) return file_Data_Loaded->remoteSettings_KOR;
    // Also fills file_Data_Loaded, so after this call the link getters can work from the saved
    // file even if no download succeeds.
    file_Data_Loaded = KOR_Sdk::KOR_Ads::GetData();
    if (file_Data_Loaded) return file_Data_Loaded->remoteSettings_KOR;
    engine::Log("KOR SDK not initialize");
    return std::nullopt;
}

// Empty when no data is loaded or the apps list does not name the app.
std::string KOR_Settings::StoreLinkOf(const std::string& appName) const {
    const AppData_Struct* app = FindApp(file_Data_Loaded, appName);
    return app ? StoreLink(*app) : "";
}

std::string KOR_Settings::GetRateGameLink() const { return kOR_Settings_ ? StoreLinkOf(kOR_Settings_->gameName) : ""; }

// newGame is set while the targeted list is built, so the link stays empty until the first ad
// pass.
std::string KOR_Settings::GetNewGameAdLink() const { return newGame.empty() ? "" : StoreLinkOf(newGame); }

void KOR_Settings::ShowNewGameAd() {
    if (!newGame.empty()) engine::Device::OpenURL(GetNewGameAdLink());
}

// Hands out the oldest creative and removes it, so each is given once and the timer has room to
// load another.
std::optional<KOR_Sdk::Ad_Details_Loaded> KOR_Settings::GetIconGameAd() {
    if (iconCached_Ads.empty()) return std::nullopt;
    KOR_Sdk::Ad_Details_Loaded first = std::move(iconCached_Ads.front());
    iconCached_Ads.erase(iconCached_Ads.begin());
    return first;
}

std::string KOR_Settings::GetGameName() const { return kOR_Settings_ ? kOR_Settings_->gameName : ""; }

// Reads the file afresh on each call and ignores what is already in memory.
std::optional<KOR_Sdk::KOR_Data> KOR_Settings::GetData_KOR() const { return KOR_Sdk::KOR_Ads::GetData(); }

void KOR_Settings::Reflect(engine::Reflection<KOR_Settings>& r) {
    r.Field("maxLimit_IconCached_Ads", &KOR_Settings::maxLimit_IconCached_Ads)
        .Operation("InitRemoteSettings", &KOR_Settings::InitRemoteSettings)
        .Operation("CacheAllAds", &KOR_Settings::CacheAllAds)
        .Operation("ShowNewGameAd", &KOR_Settings::ShowNewGameAd);
}

}  // namespace game

using game::KOR_Settings;
ENGINE_REFLECT(KOR_Settings);
