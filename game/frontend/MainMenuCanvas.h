#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ModeSelection;

/// The main menu's canvas: its pages, pop-ups and widgets, the button handlers, the cash label
/// and the cash a rewarded video pays.
class MainMenuCanvas : public engine::Behaviour {
public:
    static inline engine::Ref<MainMenuCanvas> instance;

    engine::Ref<engine::SceneObject> settingsPanel;
    engine::Ref<engine::SceneObject> mainMenu;
    engine::Ref<engine::SceneObject> playerSelection;
    engine::Ref<engine::SceneObject> ratePanel;
    engine::Ref<engine::SceneObject> watchVideo;
    engine::Ref<engine::SceneObject> lockedMode;
    engine::Ref<engine::Text> playerCash;
    engine::Ref<engine::Button> env1btn;
    engine::Ref<engine::Button> env2btn;
    std::vector<engine::Ref<engine::Button>> rateButtons;
    engine::Ref<engine::Button> playButton;
    engine::Ref<ModeSelection> modeSelection;
    glm::vec4 rateBtnColor{1.0f, 0.8f, 0.26f, 1.0f};

    void Awake() override;
    /// Starts the main page's visit (count, rating prompt, music) and shows the stored character.
    void Start() override;

    void SettingsToggle();
    void Settings();
    /// Opens the character page in place of the main page.
    void Play();
    /// A star: colours the first `index` stars, then rates a second later.
    void RateUs(int index);
    /// The rate button: opens the rating page and counts the game as rated.
    void RateUs();
    /// The rating pop-up's way out without rating.
    void CloseRatePanel();
    void PrivacyPolicy();
    void SocialLike();
    void Env1Button();
    void Env2Button();
    void ButtonOnClickAudio();
    void UpdatePlayerCash(const std::string& cash);
    /// A cash video was watched to the end: 200 more cash, shown at once.
    void AdReward_Cash();
    void ShowInterstitial();
    void ShowRewardedVideo();

    static void Reflect(engine::Reflection<MainMenuCanvas>& r);

private:
    engine::Routine Rate();
    void ShowCash();
};

}  // namespace game
