/*
 * Fills a promotion panel with one creative at a time and handles taps on it. Enabling the panel
 * hides it and starts a routine that asks for a creative each frame until one arrives. Showing it
 * stores its link and reports the impression; a tap sends that link to the attribution SDK, starts
 * the wait for the next creative and reports the click.
 */
#include "game/crosspromo/SetNativeAd.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AnalyticsBootstrap.h"
#include "game/analytics/GameId.h"
#include "game/remote/KOR_Ads.h"
#include "game/remote/KOR_Settings.h"

namespace game {
namespace {

// Makes a label usable as an event parameter: "Word Game" becomes "Word_Game".
std::string ParameterName(std::string label) {
    std::replace(label.begin(), label.end(), ' ', '_');
    return label;
}

}  // namespace

void SetNativeAd::OnEnable() {
    // Scene index 1 counts as the main menu, any other as play; the name goes along with the
    // attribution calls.
    screenName = engine::World::Current().Scenes().activeSceneIndex() == 1 ? "Main Menu" : "Game Play";
    if (AdsManager::instance) kor_Ads = AdsManager::instance->kOR_Ads;
    // Hidden until a creative is ready, so no empty panel shows.
    if (adHolder) adHolder->SetActive(false);
    if (kor_Ads) StartRoutine(IsAdAvailable());
}

// Tries at once, then again after each frame. It ends when a creative is shown or the object is no
// longer active in the hierarchy; OnEnable starts it anew.
engine::Routine SetNativeAd::IsAdAvailable() {
    while (gameObject().activeInHierarchy() && !ShowQueuedCreative()) co_await engine::EndOfFrame{};
}

// Returns false while the settings or a creative are lacking, which keeps the routine polling.
// Icon, name and holder are each optional, and the showing is reported even without them.
bool SetNativeAd::ShowQueuedCreative() {
    if (!kor_Ads || !kor_Ads->KOR_Settings_instance) return false;
    auto creative = kor_Ads->KOR_Settings_instance->GetIconGameAd();
    if (!creative) return false;
    if (productIcon) {
        auto sprite = engine::Sprite::Whole(creative->label, creative->texture);
        // Centre pivot, with 100 texture pixels to one world unit.
        sprite->pivot = {0.5f, 0.5f};
        sprite->pixelsPerUnit = 100.0f;
        productIcon->sprite = std::move(sprite);
    }
    if (productName) productName->text = creative->label;
    productLink = creative->appURL;
    if (adHolder) adHolder->SetActive(true);
    AnalyticsBootstrap::AnalyticsEvent("Native", ParameterName(creative->label), "Show");
    engine::AttributionSdk::RecordCrossPromoteImpression(
        GameId::ID(productLink), "Native", {{engine::AttributionSdk::kSub1, screenName}, {"custom_param", "val2"}});
    return true;
}

// The link is read for the SDK call before the routine starts, because showing the next creative
// replaces productLink.
void SetNativeAd::OpenLink() {
    engine::Ref<SetNativeAd> self = this;
    engine::AttributionSdk::AttributeAndOpenStore(
        GameId::ID(productLink), "Native", {{engine::AttributionSdk::kSub1, screenName}, {"custom_para", "Native"}},
        [self](const std::string& link) {
            // The link may arrive after the panel has been destroyed, hence the test.
            if (self) self->onOpenStoreLinkGenerated(link);
        });
    StartRoutine(IsAdAvailable());
    AnalyticsBootstrap::AnalyticsEvent("Native", ParameterName(productName ? productName->text : ""), "Click");
}

void SetNativeAd::onOpenStoreLinkGenerated(const std::string& link) { engine::Device::OpenURL(link); }

void SetNativeAd::Reflect(engine::Reflection<SetNativeAd>& r) {
    r.Field("adHolder", &SetNativeAd::adHolder)
        .Field("productIcon", &SetNativeAd::productIcon)
        .Field("productName", &SetNativeAd::productName)
        .Operation("OpenLink", &SetNativeAd::OpenLink);
}

}  // namespace game

using game::SetNativeAd;
ENGINE_REFLECT(SetNativeAd);
