#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"

// The records of the maker's SDK: what its server's files hold, and the local data file.
namespace game::KOR_Sdk {

struct RemoteSettings_KOR {
    std::string videoAdsIOS;
    std::string videoAdsGP;
    std::string sdkIOSAppID;
    std::string sdkIOSInterstitial;
    std::string sdkIOSRewarded;
    std::string sdkIOSBanner;
    std::string sdkIOSNative;
    std::string sdkGPAppID;
    std::string sdkGPInterstitial;
    std::string sdkGPRewarded;
    std::string sdkGPBanner;
    std::string sdkGPNative;
    std::string creativeGroup;
};

struct CreativeGroup {
    std::vector<std::string> appNames_GP;
    std::vector<std::string> appNames_IOS;
};

struct AppData_Struct {
    std::string name;
    std::string playStoreLink;
    std::string appStoreLink;
    std::vector<std::string> imageUrls;
};

struct AppsList {
    std::vector<AppData_Struct> gameList;
};

struct KOR_Data {
    RemoteSettings_KOR remoteSettings_KOR;
    AppsList appsList;
    CreativeGroup creativeGroup;
};

/// One cached icon creative of a promoted app.
struct Ad_Details_Loaded {
    std::string label;
    std::string appURL;
    std::shared_ptr<engine::Texture> texture;
};

/// A file that is not the record it should be; `what` names the field.
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Each record from a JSON object whose keys are its field names: unknown keys are ignored, an
// absent key keeps the field's initial value, anything else of the wrong kind is a RecordError.
void FromJson(const nlohmann::json& j, RemoteSettings_KOR& record);
void FromJson(const nlohmann::json& j, CreativeGroup& record);
void FromJson(const nlohmann::json& j, AppsList& record);
void FromJson(const nlohmann::json& j, KOR_Data& record);

nlohmann::json ToJson(const KOR_Data& data);

}  // namespace game::KOR_Sdk
