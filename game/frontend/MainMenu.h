#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class PlayerSelection;

/// The main page of the main menu: counts visits, asks for a rating or an interstitial from the
/// fourth visit on, starts the music and starts the stored level.
class MainMenu : public engine::Behaviour {
public:
    engine::Ref<PlayerSelection> playerSelection;
    int enableCount = 3;
    int sceneOffset = 1;
    engine::Ref<engine::SceneObject> loadingScreen_;
    engine::Ref<engine::CanvasGroup> rateCanvasGroup;
    bool canRate = false;

    /// One visit: the count, the rate button, the rating pop-up or an interstitial, the music.
    void InitMainMenu();
    void CanRate();
    void InitRatePopUp();
    bool IsGameRated() const;

    /// Shows the loading overlay and, 1 s later, asks it for the level stored in "LevelSelected".
    void Play();
    /// Shows the stored choice of character.
    void EnablePlayer();

    static void Reflect(engine::Reflection<MainMenu>& r);

private:
    engine::Routine LoadLevelWithDelay(float delay);
};

}  // namespace game
