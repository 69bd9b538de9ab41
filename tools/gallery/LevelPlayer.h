#pragma once

#include "game/bot/DragPlayer.h"
#include "game/bot/HiddenLevelBot.h"

namespace gallery {

/// Plays the level scene that is up towards its end through scripted touches, as the bot
/// does: taps what can be seen (with the guide's gestures in the tutorial), orbits when nothing
/// is in reach, drags in match and sort levels. Call Step before every frame.
class LevelPlayer {
public:
    LevelPlayer();

    void Step();

private:
    game::HiddenLevelBot hidden_;
    game::DragPlayer drag_;
    double nextAction_ = 0.0;
};

}  // namespace gallery
