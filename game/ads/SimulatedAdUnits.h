#pragma once
#include <string>

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// Until the ad-unit ids come with the maker's remote settings: stores the simulated network's
/// ids under the keys the ads script reads, then switches the ads manager object on, before the
/// first frame. The ads script must not start earlier, since it reads the ids as it starts.
class SimulatedAdUnits : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> adsManager;
    std::string androidBanner;
    std::string iosBanner;
    std::string androidInterstitial;
    std::string iosInterstitial;
    std::string androidRewarded;
    std::string iosRewarded;

    void Start() override;

    static void Reflect(engine::Reflection<SimulatedAdUnits>& r);
};

}  // namespace game
