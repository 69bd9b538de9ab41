#pragma once
#include "engine/scene/Reflection.h"
#include "game/core/GameState.h"

namespace game {

class GameHandler;
class ReviveManager;

/// The behaviour that runs one kind of level. GameHandler finds it once, when the level loads,
/// and from then on the state machine, the HUD and the timer reach the level through these
/// operations whatever its kind.
class LevelController : public engine::Behaviour {
public:
    /// Whether this controller runs levels of `kind`.
    virtual bool Runs(LevelType kind) const = 0;
    /// `handler` has chosen this controller: it fills the handler's reference to it.
    virtual void Attach(GameHandler& handler) = 0;

    // What the state machine calls, one operation per state.
    /// InitLevel: sets the level up with what `handler` holds and moves on to the objective.
    virtual void SetUp(GameHandler& handler) = 0;
    /// LevelObjective.
    virtual void ShowObjective() = 0;
    /// GameStart, first entered from the objective.
    virtual void StartLevel() = 0;
    virtual void GamePaused() = 0;
    /// Revive: the time is up, the revive offer opens.
    virtual void InitRevive() = 0;
    virtual void LevelComplete() = 0;
    /// LevelFailed.
    virtual void FailLevel() = 0;

    // What the HUD, the timer and the rewards call.
    /// The objective banner's animation has ended.
    virtual void StartGamePlay() = 0;
    /// The Resume button, while paused.
    virtual void GameResumed() = 0;
    /// A revive was granted: more time, play goes on.
    virtual void Revive() = 0;
    /// The level's time budget, read by the timer when it starts.
    virtual float LevelTime() const = 0;
    /// Restart after a win: the stored progress goes back to what it was when the level started.
    virtual void RewindCompletedLevel() = 0;

    static void Reflect(engine::Reflection<LevelController>& r);

protected:
    /// Opens `offer`; without one there is nothing to revive with, and the level is lost.
    static void OpenReviveOffer(ReviveManager* offer);
};

}  // namespace game
