#pragma once
#include <vector>

#include "engine/scene/Reflection.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class CanvasManager;
class GameHandler;

/// The level countdown: runs only while the game state is GameStart, ticks in its last ten
/// seconds and sends the level to the revive offer when the time is used up.
class Timer : public engine::Behaviour {
public:
    engine::Ref<CanvasManager> canvasManager;
    engine::Ref<GameHandler> gameHandler;
    float totalTime = 0.0f;
    float remainingTime = 0.0f;
    bool isInitialized = false;
    engine::Ref<engine::AudioSource> timerAudio;
    std::vector<engine::Ref<engine::Text>> DeductTimerText;

    void InitTimer();
    void StartTimer(bool canStart);
    void Revive(float timeBonus);
    void DeductTime(float timeDeduct);
    void DisplayTime(float timeToDisplay);
    void Update() override;

    static void Reflect(engine::Reflection<Timer>& r);

private:
    void DeductTtimeAnim();
};

}  // namespace game
