/*
 * Supplies the shared set-up for the ads tests: world options with short ad times, the ads manager
 * object, and helpers that run simulated time until an ad loads or closes. The ids are stored
 * first, then the object is assembled while inactive and woken last. The resulting scene refers to
 * the world and to components living in it, so it must not outlive that world.
 */
#include "game/ads/AdsScene.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/ads/AdsService.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ads/AdRewardManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsMediationScript.h"
#include "game/core/Constant.h"

namespace ads_test {

// These constants get external linkage from the extern declarations in the header; without that
// include they would be private to this source file.
const std::string kRewardedId = "test-rewarded";
const std::string kInterstitialId = "test-interstitial";
const std::string kBannerId = "test-banner";

engine::WorldOptions Options() {
    engine::WorldOptions o;
    // Tests in other files count on these numbers: with the first poll at 5 s, a load of 1 s means
    // a video at about 6 s.
    o.settings = {{"ads.loadSeconds", "1"},           {"ads.fillRate", "1"},        {"ads.showFailure", ""},
                  {"ads.interstitialSeconds", "2"},   {"ads.rewardedSeconds", "3"}, {"ads.closeButtonSeconds", "1"},
                  {"ads.rewardOutcome", "earned"}};
    return o;
}

AdsScene AdsScene::Build(engine::World& world, bool storeIds) {
    if (storeIds) {
        engine::PlayerPrefs::SetString(game::Constant::AndroidRewarded, kRewardedId);
        engine::PlayerPrefs::SetString(game::Constant::AndriodInterstitial, kInterstitialId);
        engine::PlayerPrefs::SetString(game::Constant::AndriodBanner, kBannerId);
    }
    engine::SceneObject* object = world.CreateObject("AdsManager");
    // Kept inactive while the components are added and linked, so that neither wakes before
    // adsScript is set.
    object->SetActive(false);
    AdsScene scene{world};
    scene.manager = object->AddComponent<game::AdsManager>();
    scene.script = object->AddComponent<game::AdsMediationScript>();
    scene.manager->adsScript = scene.script;
    world.DontDestroyOnLoad(object);
    object->SetActive(true);
    return scene;
}

engine::ads::AdsService& AdsScene::service() const { return *world.Get<engine::ads::AdsService>(); }

bool AdsScene::RunUntilVideoLoaded(float limitSeconds) const {
    return world.RunUntil([this] { return script->HasSRewardedVideo(); }, limitSeconds);
}

bool AdsScene::RunUntilAdClosed(float limitSeconds) const {
    // Also true when no ad opened at all, so a test that needs one to have shown checks that
    // separately.
    return world.RunUntil([this] { return !service().showing(); }, limitSeconds);
}

void AdsScene::TapClose() const {
    world.RunUntil([this] { return service().closeButtonShown(); }, 5.0f);
    world.Get<engine::InputSystem>()->scripted().Tap(service().closeButtonPoint());
}

game::AdRewardManager* AddDispatcher(engine::World& world) {
    return world.CreateObject("AdRewardManager")->AddComponent<game::AdRewardManager>();
}

}  // namespace ads_test
