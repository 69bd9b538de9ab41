#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "game/remote/KOR_Records.h"

namespace game {

class KOR_Settings;

/// Copies the ad-unit ids and the rating link from the maker's remote settings into the
/// preference store, and only then switches on the ads manager object, so that no ad code starts
/// without its ids. Lives in the first scene and outlives scene changes.
class KOR_Ads : public engine::Behaviour {
public:
    engine::Ref<KOR_Settings> KOR_Settings_instance;
    KOR_Sdk::RemoteSettings_KOR remote_set_;
    engine::Ref<engine::SceneObject> adsManager;  // starts inactive

    void Start() override;
    void GetRemoteSettings();
    void GetRemoteValues();
    std::string NewGameLink() const;
    void ShowNewGameAd();

    static void Reflect(engine::Reflection<KOR_Ads>& r);

private:
    engine::Routine LoadData();
    void ActivateAdsManager();
};

}  // namespace game
