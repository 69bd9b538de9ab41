/*
 * Gates the splash scene on a stored consent flag. Enabling the pop-up and accepting it both end
 * in InitPopup, which either lets the start continue or leaves the prompt up.
 */
#include "game/frontend/ConscentPopup.h"

#include "engine/device/Device.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Constant.h"
#include "game/frontend/Splash.h"

namespace game {
namespace {
const std::string kConsentKey = "ConsentPopUp";
}

void ConscentPopup::OnEnable() { InitPopup(); }

void ConscentPopup::InitPopup() {
    // A missing key reads as 0, so a first start stops here with the prompt still showing.
    if (engine::PlayerPrefs::GetInt(kConsentKey, 0) <= 0) return;
    if (splash) splash->SetEnabled(true);
    if (korManager) korManager->SetActive(true);
    gameObject().SetActive(false);
}

void ConscentPopup::ConscentAccept() {
    // Stored first, because InitPopup reads the flag back and would otherwise return early.
    engine::PlayerPrefs::SetInt(kConsentKey, 1);
    InitPopup();
}

void ConscentPopup::PrivacyPolicy() { engine::Device::OpenURL(Constant::m_PrivacyPolicy()); }

void ConscentPopup::Reflect(engine::Reflection<ConscentPopup>& r) {
    r.Field("splash", &ConscentPopup::splash)
        .Field("korManager", &ConscentPopup::korManager)
        .Operation("ConscentAccept", &ConscentPopup::ConscentAccept)
        .Operation("PrivacyPolicy", &ConscentPopup::PrivacyPolicy);
}

}  // namespace game

using game::ConscentPopup;
ENGINE_REFLECT(ConscentPopup);
