#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "game/core/GameState.h"

namespace engine {
class SceneObject;
}

namespace game {

/// What the bot does in a hidden-object or bomb level besides tapping what it sees: the guide's
/// gestures, a hint when it has found nothing for a while and a video is on offer, and in its
/// fail mode (`losesBombLevels`) it loses each bomb level once to the clock, turning down the
/// revive, so that the bombs go off, before it plays the level again to a win.
class HiddenLevelBot {
public:
    /// Presses the first interactable button under `root` whose name contains the text.
    using TapButton = std::function<bool(engine::SceneObject* root, const std::string& nameContains)>;
    using Report = std::function<void(const std::string& line)>;

    HiddenLevelBot(bool losesBombLevels, TapButton tap, Report report);

    /// One action the level needs now, in play; the seconds until the next action, or nothing
    /// when the bot should tap what it can see.
    std::optional<double> Play(int levelNumber);
    /// One action while play stands still (the hint pop-up); as Play.
    std::optional<double> Paused();
    /// Whether this time-out is the bot's own doing; if so, and `mayAct`, one step of letting
    /// the level fail.
    bool LetsItFail(int levelNumber, GameState state, bool mayAct);
    /// Guide gestures made so far: each moves the camera.
    int guideGestures() const { return guideGestures_; }

private:
    std::optional<double> GuideGesture();
    std::optional<double> AskForHint();

    bool losesBombLevels_;
    TapButton tap_;
    Report report_;
    std::set<int> lost_;  // bomb levels already lost once
    bool restarting_ = false;
    size_t objectsLeft_ = 0;
    int guideGestures_ = 0;
    double lastFind_ = 0.0;
    const void* level_ = nullptr;  // the level these figures are about
};

}  // namespace game
