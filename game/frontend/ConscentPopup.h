#pragma once
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace game {

class Splash;

/// The first start's consent prompt in the splash scene: the splash and the maker's SDK object
/// wait, disabled, until the player has accepted once.
class ConscentPopup : public engine::Behaviour {
public:
    engine::Ref<Splash> splash;
    engine::Ref<engine::SceneObject> korManager;

    void OnEnable() override;

    /// With consent stored: starts the splash and the SDK object and hides the pop-up.
    void InitPopup();
    void ConscentAccept();
    void PrivacyPolicy();

    static void Reflect(engine::Reflection<ConscentPopup>& r);
};

}  // namespace game
