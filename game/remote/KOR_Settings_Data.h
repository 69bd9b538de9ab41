#pragma once
#include <memory>
#include <string>

namespace game {

/// The maker's SDK settings asset "KOR_Settings" (KOR_Settings.asset.json in the content): this
/// game's name on the maker's server and where its files are. Locations in the asset that are
/// relative are taken from the maker's base URL, the setting "remoteBase" (`--remote-base`); a
/// base of the form "file:folder/" names a folder of the content (the bundled copy of the server).
struct KOR_Settings_Data {
    std::string gameName;
    std::string urlRemoteSettings;
    std::string urlCreativesGroups;
    std::string urlllApps;

    /// The base URL the relative locations are taken from.
    static std::string BaseUrl();
};

}  // namespace game
