/*
 * Cuts an app id out of a store link by plain text comparison, without parsing the link; ID takes
 * the Android route.
 */
#include "game/analytics/GameId.h"

#include "engine/device/Settings.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"

namespace game {

std::string GameId::ID(const std::string& gamelink) { return AndroidID(gamelink); }

std::string GameId::AndroidID(const std::string& gamelink) {
    const std::string storeTemplate =
        engine::Settings::GetString("storeAddress", "https://play.google.com/") + "store/apps/details?id=&hl=en";
    engine::Log(std::to_string(storeTemplate.size()) + " - " + std::to_string(gamelink.size()));
    if (gamelink.empty()) return "";
    std::string id;
    size_t p = 0;
    for (size_t i = 0; i < gamelink.size(); ++i) {
        if (p == storeTemplate.size()) {
            id += gamelink.substr(i);
            break;
        }
        // For a link ending in "details?id=com.a.b&hl=en", the template waits at its "&" while
        // "com.a.b" is collected, then matches the rest. Without "&hl=en" the result is the same.
        if (gamelink[i] == storeTemplate[p])
            ++p;
        else
            id += gamelink[i];
    }
    return id;
}

std::string GameId::IOS_ID(const std::string& gamelink) {
    std::string last = gamelink.substr(gamelink.rfind('/') == std::string::npos ? 0 : gamelink.rfind('/') + 1);
    // "id123" gives "123". Every "id" in the segment goes, not just a leading one.
    for (size_t at; (at = last.find("id")) != std::string::npos;) last.erase(at, 2);
    return last;
}

void GameId::Reflect(engine::Reflection<GameId>&) {}

}  // namespace game

using game::GameId;
ENGINE_REFLECT(GameId);
