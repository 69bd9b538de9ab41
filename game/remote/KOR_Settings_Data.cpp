/*
 * Loads the SDK settings asset from the content and registers that loader with the resource
 * system, which is how KOR_Settings gets its data. Relative locations are completed with the base
 * URL while loading, so users can append file names directly. An asset that is missing, unreadable
 * or has a field of the wrong kind gives null and a log entry.
 */
#include "game/remote/KOR_Settings_Data.h"

#include <filesystem>

#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/log/Log.h"
#include "engine/net/Url.h"
#include "engine/platform/ContentFiles.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/ResourceCache.h"

namespace game {

std::string KOR_Settings_Data::BaseUrl() {
    std::string base = engine::Settings::GetString("remoteBase", "file:remote/");
    if (base.rfind("file:", 0) == 0 && base.rfind("file:/", 0) != 0)
        base = "file://" + std::filesystem::absolute(engine::Application::contentPath()).generic_string() + "/" +
               base.substr(5);
    // The base is simply put in front of a location, so it has to end in a slash.
    if (!base.empty() && base.back() != '/') base += '/';
    return base;
}

namespace {

std::shared_ptr<KOR_Settings_Data> LoadSettingsAsset(const std::string& name, engine::ResourceCache& cache) {
    const std::string path = cache.FindFile(name, {".asset.json"});
    if (path.empty()) {
        engine::LogError("no settings asset \"" + name + ".asset.json\" under " + cache.content().where());
        return nullptr;
    }
    const engine::ContentJson read = engine::ReadContentJson(cache.content(), path);
    if (!read || !read.root.is_object()) {
        engine::LogError(read ? path + ": expected a JSON object" : read.error);
        return nullptr;
    }
    auto data = std::make_shared<KOR_Settings_Data>();
    const std::string base = KOR_Settings_Data::BaseUrl();
    for (auto [key, field] : {std::pair{"gameName", &data->gameName}, {"urlRemoteSettings", &data->urlRemoteSettings},
                              {"urlCreativesGroups", &data->urlCreativesGroups}, {"urlllApps", &data->urlllApps}}) {
        const auto at = read.root.find(key);
        if (at == read.root.end()) continue;
        if (!at->is_string()) {
            engine::LogError(path + ": " + key + ": expected a text");
            return nullptr;
        }
        *field = at->get<std::string>();
        // The game name is no location and stays as written; a location with its own scheme is
        // kept too.
        if (field != &data->gameName && engine::UrlScheme(*field).empty()) *field = base + *field;
    }
    return data;
}

}  // namespace

ENGINE_RESOURCE_LOADER(KOR_Settings_Data, LoadSettingsAsset);

}  // namespace game
