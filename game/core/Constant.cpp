/*
 * Serves four links out of one cache, filled from the settings on the first request for any of
 * them. A World static reset empties it, so the next request reads the settings again.
 */
#include "game/core/Constant.h"

#include <optional>

#include "engine/device/Settings.h"
#include "engine/scene/World.h"

namespace game {
namespace {

struct Links {
    std::string moreGames, privacyPolicy, socialLike, socialShare;
};

// The function-local static is built on first call, so use during static initialization finds it
// ready.
std::optional<Links>& Cached() {
    static std::optional<Links> links;
    return links;
}

// All four settings are read together. The returned reference points into the cache and holds only
// until the reset, so callers should not keep it.
const Links& Get() {
    if (!Cached()) {
        using engine::Settings;
        Cached() = Links{Settings::GetString("links.moreGames"), Settings::GetString("links.privacyPolicy"),
                         Settings::GetString("links.socialLike"), Settings::GetString("links.socialShare")};
    }
    return *Cached();
}

const bool resetLinks = (engine::World::AddStaticReset([] { Cached().reset(); }), true);

}  // namespace

const std::string& Constant::m_MoreGames() { return Get().moreGames; }
const std::string& Constant::m_PrivacyPolicy() { return Get().privacyPolicy; }
const std::string& Constant::m_SocialLike() { return Get().socialLike; }
const std::string& Constant::m_SocialShare() { return Get().socialShare; }

}  // namespace game
