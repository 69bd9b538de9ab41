#pragma once
#include "engine/scene/Reflection.h"

namespace engine {
class Text;
}

namespace game {

/// The main menu's canvas: its cash label and the cash a rewarded video pays.
class MainMenuCanvas : public engine::Behaviour {
public:
    static inline engine::Ref<MainMenuCanvas> instance;

    engine::Ref<engine::Text> playerCash;

    void Awake() override;

    /// A cash video was watched to the end: 200 more cash, shown at once.
    void AdReward_Cash();

    static void Reflect(engine::Reflection<MainMenuCanvas>& r);

private:
    void ShowCash();
};

}  // namespace game
