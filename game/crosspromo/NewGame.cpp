/*
 * Sends a tap on the new-game button through the attribution SDK and opens the link that comes
 * back. The app id comes from the link held by the ads manager's promotion data; without that data
 * the tap does nothing.
 */
#include "game/crosspromo/NewGame.h"

#include "engine/device/Device.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/sdk/AttributionSdk.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/GameId.h"
#include "game/remote/KOR_Ads.h"

namespace game {

void NewGame::NewGameButton() {
    if (!AdsManager::instance || !AdsManager::instance->kOR_Ads) return;
    // The callback may run after this object is gone, so it holds a Ref and tests it before use.
    engine::Ref<NewGame> self = this;
    engine::AttributionSdk::AttributeAndOpenStore(
        GameId::ID(AdsManager::instance->kOR_Ads->NewGameLink()), "Native",
        {{engine::AttributionSdk::kSub1, "MainMenu"}, {"custom_para", "Native"}}, [self](const std::string& link) {
            if (self) self->onOpenStoreLinkGenerated(link);
        });
}

void NewGame::onOpenStoreLinkGenerated(const std::string& link) { engine::Device::OpenURL(link); }

void NewGame::Reflect(engine::Reflection<NewGame>& r) { r.Operation("NewGameButton", &NewGame::NewGameButton); }

}  // namespace game

using game::NewGame;
ENGINE_REFLECT(NewGame);
