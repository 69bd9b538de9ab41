#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/scene/Reflection.h"
#include "game/remote/KOR_Records.h"
#include "game/remote/KOR_Settings_Data.h"

namespace game {

/// The maker's SDK: at every start it downloads this game's remote settings, then its creative
/// group, then the apps list, one after the other; when all three arrived it saves them in the
/// local data file and keeps a small queue of downloaded icon creatives of the promoted apps.
class KOR_Settings : public engine::Behaviour {
public:
    std::string error_;
    std::string isInitializing = "none";
    std::shared_ptr<const KOR_Settings_Data> kOR_Settings_;
    bool isInitialized = false;
    std::shared_ptr<engine::Texture> texture_;
    KOR_Sdk::KOR_Data kOR_Data_;
    std::vector<KOR_Sdk::Ad_Details_Loaded> iconCached_Ads;
    int maxLimit_IconCached_Ads = 5;
    std::optional<KOR_Sdk::KOR_Data> file_Data_Loaded;
    std::optional<std::vector<std::string>> targeted_Apps;
    std::string newGame;

    void OnEnable() override;

    void InitRemoteSettings();
    std::optional<KOR_Sdk::RemoteSettings_KOR> GetRemoteSettings();
    std::string GetRateGameLink() const;
    std::string GetNewGameAdLink() const;
    void ShowNewGameAd();
    std::optional<KOR_Sdk::Ad_Details_Loaded> GetIconGameAd();
    std::string GetGameName() const;
    std::optional<KOR_Sdk::KOR_Data> GetData_KOR() const;

    void CacheAllAds();
    void CacheIconAd();
    bool IsAdValid(int index_);
    void GetTargetedAdsList();
    void UpdatePrefabForNextAd();
    void LoadImage(const KOR_Sdk::AppData_Struct& gameId);
    void LoadFile(const std::string& url, const std::string& filename);
    void ReadDataFiles(const std::string& text, const std::string& filename);
    void InitCreativeGroup();
    void InitAllAppsData();

    static void Reflect(engine::Reflection<KOR_Settings>& r);

private:
    void FileLoaded(const std::string& url, const std::string& filename, const engine::HttpResponse& response);
    std::string StoreLinkOf(const std::string& appName) const;
    void Fail(std::string error);
};

}  // namespace game
