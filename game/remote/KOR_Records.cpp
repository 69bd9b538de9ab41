/*
 * Converts the SDK records to and from JSON for the downloaded files and the local data file. The
 * readers in the unnamed namespace carry a `where` prefix down to each field, so that an error
 * names the full path of the bad value; the public overloads start with an empty prefix or, for
 * KOR_Data, with the name of each part. The keys are spelled out once for reading and once for
 * writing, and the two spellings must stay the same.
 */
#include "game/remote/KOR_Records.h"

namespace game::KOR_Sdk {
namespace {

using nlohmann::json;

// Hands its argument back so that a check and its use fit in one expression. An empty `where`
// means the top level of a file.
const json& Object(const json& j, const std::string& where) {
    if (!j.is_object()) throw RecordError((where.empty() ? "the file" : where) + ": expected a JSON object");
    return j;
}

// Only an absent key keeps the field as it was; a key that is present with null is an error, as
// null is not a string.
void Read(const json& j, const char* key, std::string& field, const std::string& where) {
    const auto at = j.find(key);
    if (at == j.end()) return;
    if (!at->is_string()) throw RecordError(where + key + ": expected a text");
    field = at->get<std::string>();
}

void Read(const json& j, const char* key, std::vector<std::string>& field, const std::string& where) {
    const auto at = j.find(key);
    if (at == j.end()) return;
    if (!at->is_array()) throw RecordError(where + key + ": expected a list of texts");
    // Gathered in a local list first, so a wrong element throws before the field is touched.
    std::vector<std::string> texts;
    for (size_t i = 0; i < at->size(); ++i) {
        if (!(*at)[i].is_string()) throw RecordError(where + key + "[" + std::to_string(i) + "]: expected a text");
        texts.push_back((*at)[i].get<std::string>());
    }
    field = std::move(texts);
}

// Fields are set one after another, so a throw at a later key leaves the earlier ones already
// changed.
void FromJson(const json& j, RemoteSettings_KOR& r, const std::string& where) {
    Object(j, where);
    Read(j, "videoAdsIOS", r.videoAdsIOS, where);
    Read(j, "videoAdsGP", r.videoAdsGP, where);
    Read(j, "sdkIOSAppID", r.sdkIOSAppID, where);
    Read(j, "sdkIOSInterstitial", r.sdkIOSInterstitial, where);
    Read(j, "sdkIOSRewarded", r.sdkIOSRewarded, where);
    Read(j, "sdkIOSBanner", r.sdkIOSBanner, where);
    Read(j, "sdkIOSNative", r.sdkIOSNative, where);
    Read(j, "sdkGPAppID", r.sdkGPAppID, where);
    Read(j, "sdkGPInterstitial", r.sdkGPInterstitial, where);
    Read(j, "sdkGPRewarded", r.sdkGPRewarded, where);
    Read(j, "sdkGPBanner", r.sdkGPBanner, where);
    Read(j, "sdkGPNative", r.sdkGPNative, where);
    Read(j, "creativeGroup", r.creativeGroup, where);
}

void FromJson(const json& j, CreativeGroup& r, const std::string& where) {
    Object(j, where);
    Read(j, "appNames_GP", r.appNames_GP, where);
    Read(j, "appNames_IOS", r.appNames_IOS, where);
}

void FromJson(const json& j, AppsList& r, const std::string& where) {
    Object(j, where);
    const auto list = j.find("gameList");
    if (list == j.end()) return;
    if (!list->is_array()) throw RecordError(where + "gameList: expected a list of apps");
    std::vector<AppData_Struct> apps;
    for (size_t i = 0; i < list->size(); ++i) {
        // The prefix ends in a dot for the fields below it, as in
        // "appsList.gameList[2].imageUrls"; the error about the entry itself drops that dot with
        // substr.
        const std::string at = where + "gameList[" + std::to_string(i) + "].";
        const json& app = Object((*list)[i], at.substr(0, at.size() - 1));
        AppData_Struct a;
        Read(app, "name", a.name, at);
        Read(app, "playStoreLink", a.playStoreLink, at);
        Read(app, "appStoreLink", a.appStoreLink, at);
        Read(app, "imageUrls", a.imageUrls, at);
        apps.push_back(std::move(a));
    }
    // The new list replaces the old one and is not added to it, and this happens only once every
    // app has been read.
    r.gameList = std::move(apps);
}

json ToJson(const RemoteSettings_KOR& r) {
    return {{"videoAdsIOS", r.videoAdsIOS},         {"videoAdsGP", r.videoAdsGP},
            {"sdkIOSAppID", r.sdkIOSAppID},         {"sdkIOSInterstitial", r.sdkIOSInterstitial},
            {"sdkIOSRewarded", r.sdkIOSRewarded},   {"sdkIOSBanner", r.sdkIOSBanner},
            {"sdkIOSNative", r.sdkIOSNative},       {"sdkGPAppID", r.sdkGPAppID},
            {"sdkGPInterstitial", r.sdkGPInterstitial}, {"sdkGPRewarded", r.sdkGPRewarded},
            {"sdkGPBanner", r.sdkGPBanner},         {"sdkGPNative", r.sdkGPNative},
            {"creativeGroup", r.creativeGroup}};
}

}  // namespace

void FromJson(const json& j, RemoteSettings_KOR& record) { FromJson(j, record, ""); }
void FromJson(const json& j, CreativeGroup& record) { FromJson(j, record, ""); }
void FromJson(const json& j, AppsList& record) { FromJson(j, record, ""); }

void FromJson(const json& j, KOR_Data& record) {
    Object(j, "the data");
    // Reading into a fresh record leaves the caller's one unchanged when any part throws.
    KOR_Data read;
    // Unlike single fields, the three parts must all be there. The written return type makes this
    // a reference into `j`; a deduced one would copy the whole part.
    const auto part = [&](const char* key) -> const json& {
        const auto at = j.find(key);
        if (at == j.end()) throw RecordError(std::string(key) + ": missing");
        return *at;
    };
    FromJson(part("remoteSettings_KOR"), read.remoteSettings_KOR, "remoteSettings_KOR.");
    FromJson(part("appsList"), read.appsList, "appsList.");
    FromJson(part("creativeGroup"), read.creativeGroup, "creativeGroup.");
    record = std::move(read);
}

json ToJson(const KOR_Data& data) {
    // Starts as an array, because a default json is null: with no apps, null would be written and
    // the reader would refuse it as not being a list.
    json apps = json::array();
    for (const AppData_Struct& a : data.appsList.gameList)
        apps.push_back({{"name", a.name}, {"playStoreLink", a.playStoreLink}, {"appStoreLink", a.appStoreLink},
                        {"imageUrls", a.imageUrls}});
    // A braced list of pairs that each begin with a string becomes a JSON object, hence the double
    // braces around the single "gameList" pair.
    return {{"remoteSettings_KOR", ToJson(data.remoteSettings_KOR)},
            {"appsList", {{"gameList", apps}}},
            {"creativeGroup",
             {{"appNames_GP", data.creativeGroup.appNames_GP}, {"appNames_IOS", data.creativeGroup.appNames_IOS}}}};
}

}  // namespace game::KOR_Sdk
