#include "game/ads/AdsMediationScript.h"

#include "engine/scene/FieldCodecs.h"

namespace game {

// No ads SDK is wired yet: nothing is ever loaded, so every show request is dropped.
bool AdsMediationScript::HasSRewardedVideo() const { return false; }
bool AdsMediationScript::InterstitialLoaded() const { return false; }
bool AdsMediationScript::IsBannerLoaded() const { return false; }
void AdsMediationScript::ShowInterstitial() {}
void AdsMediationScript::ShowRewardedVideo() {}
void AdsMediationScript::RequestBanner() {}

void AdsMediationScript::Reflect(engine::Reflection<AdsMediationScript>&) {}

}  // namespace game

using game::AdsMediationScript;
ENGINE_REFLECT(AdsMediationScript);
