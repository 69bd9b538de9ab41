/*
 * Copies ad-unit ids from its own fields into PlayerPrefs, then switches on the object whose
 * script depends on them.
 */
#include "game/ads/SimulatedAdUnits.h"

#include "engine/scene/FieldCodecs.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Constant.h"

namespace game {

void SimulatedAdUnits::Start() {
    using engine::PlayerPrefs;
    // The keys are written on every start, so an id kept from an earlier run is replaced, even by
    // an empty text if the field was left unset.
    PlayerPrefs::SetString(Constant::AndriodBanner, androidBanner);
    PlayerPrefs::SetString(Constant::IosBanner, iosBanner);
    PlayerPrefs::SetString(Constant::AndriodInterstitial, androidInterstitial);
    PlayerPrefs::SetString(Constant::IosInterstitial, iosInterstitial);
    PlayerPrefs::SetString(Constant::AndroidRewarded, androidRewarded);
    PlayerPrefs::SetString(Constant::IosRewarded, iosRewarded);
    // The order only helps if the object is saved inactive in the scene. With no object assigned,
    // the ids are still stored.
    if (adsManager) adsManager->SetActive(true);
}

void SimulatedAdUnits::Reflect(engine::Reflection<SimulatedAdUnits>& r) {
    r.Field("adsManager", &SimulatedAdUnits::adsManager)
        .Field("androidBanner", &SimulatedAdUnits::androidBanner)
        .Field("iosBanner", &SimulatedAdUnits::iosBanner)
        .Field("androidInterstitial", &SimulatedAdUnits::androidInterstitial)
        .Field("iosInterstitial", &SimulatedAdUnits::iosInterstitial)
        .Field("androidRewarded", &SimulatedAdUnits::androidRewarded)
        .Field("iosRewarded", &SimulatedAdUnits::iosRewarded);
}

}  // namespace game

using game::SimulatedAdUnits;
ENGINE_REFLECT(SimulatedAdUnits);
