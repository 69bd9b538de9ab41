/*
 * Counts a level's time down and shows it on the canvas clock. InitTimer reads the level's time
 * and finds the canvas and game handler, StartTimer opens the gate, and Update then does the
 * counting. The shared GameHandler::gameState decides whether time passes: Update sets it to
 * Revive at zero, while Revive and DeductTime set it back to GameStart. Call InitTimer before
 * StartTimer(true), or the count begins from whatever remainingTime holds.
 */
#include "game/levels/hidden/Timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"
#include "game/core/LevelController.h"
#include "game/frontend/AnimatorEvents_UI.h"
#include "game/frontend/CanvasManager.h"

namespace game {

void Timer::InitTimer() {
    canvasManager = CanvasManager::instance;
    gameHandler = GameHandler::instance;
    // Without a level controller, totalTime keeps the value set in the scene.
    if (LevelController* level = gameHandler ? gameHandler->controller() : nullptr) totalTime = level->LevelTime();
    remainingTime = totalTime;
    DisplayTime(remainingTime);
}

// Just opens or closes the gate in Update. The remaining time is untouched, so closing and
// reopening resumes the count.
void Timer::StartTimer(bool canStart) { isInitialized = canStart; }

void Timer::Revive(float timeBonus) {
    GameHandler::gameState = GameState::GameStart;
    // The bonus is added to what is left, which may be slightly below zero: -0.01 plus 30 gives
    // 29.99.
    remainingTime += timeBonus;
}

void Timer::DeductTime(float timeDeduct) {
    GameHandler::gameState = GameState::GameStart;
    // The result may go below zero, as with 3 seconds left and 5 taken. The next running Update
    // then sees -2 and ends the countdown.
    if (remainingTime >= 0.0f) remainingTime -= timeDeduct;
    DeductTtimeAnim();
    if (engine::PlayerPrefs::GetInt(Constant::Vibration, 1) == 1) engine::Device::Vibrate(100);
}

// Reuses a label whose object is inactive and clones the clock when there is none, so several
// deductions in quick succession each get their own label.
void Timer::DeductTtimeAnim() {
    engine::Text* clock = canvasManager ? canvasManager->timerText.get() : nullptr;
    if (!clock) return;
    engine::Text* label = nullptr;
    for (engine::Text* made : DeductTimerText)
        if (made && !made->gameObject().activeSelf()) {
            label = made;
            break;
        }
    if (!label) {
        engine::SceneObject* copy = engine::Instantiate(clock->gameObject(), &transform());
        // Held back until it stands on the clock, so its animation starts from there.
        copy->SetActive(false);
        label = copy->GetComponent<engine::Text>();
        DeductTimerText.push_back(label);
        if (auto* animator = copy->GetComponent<engine::Animator>()) animator->SetEnabled(true);
        label->text = "-00:05";
        label->color = glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
        copy->AddComponent<AnimatorEvents_UI>();
    }
    // Done for new and reused labels alike, before activation, so that a label appears at the
    // clock's current place.
    label->transform().SetPosition(clock->transform().position());
    label->gameObject().SetActive(true);
}

void Timer::DisplayTime(float timeToDisplay) {
    // The added second makes a started second show in full: 59.5 left reads 01:00, and 0.5 left
    // reads 00:01. A value of 0 also reads 00:01.
    const float shown = timeToDisplay + 1.0f;
    const int minutes = int(std::floor(shown / 60.0f));
    const int seconds = int(std::floor(std::fmod(shown, 60.0f)));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    if (canvasManager && canvasManager->timerText) canvasManager->timerText->text = text;
}

void Timer::Update() {
    if (!isInitialized) return;
    if (GameHandler::gameState != GameState::GameStart) {
        if (timerAudio && timerAudio->isPlaying()) timerAudio->Stop();
        return;
    }
    // The isPlaying test keeps the sound from being started afresh on each frame.
    if (remainingTime < 10.0f && timerAudio && !timerAudio->isPlaying()) timerAudio->Play();
    remainingTime -= engine::Time::deltaTime;
    // The clamp affects the display alone; remainingTime itself may drop below zero.
    DisplayTime(std::clamp(remainingTime, 0.0f, 10000.0f));
    if (remainingTime <= 0.0f) {
        // Leaving GameStart also makes later Updates return early, so StateManager is not called
        // again from here until play resumes.
        GameHandler::gameState = GameState::Revive;
        if (gameHandler) gameHandler->StateManager();
    }
}

void Timer::Reflect(engine::Reflection<Timer>& r) {
    r.Field("totalTime", &Timer::totalTime)
        .Field("isInitialized", &Timer::isInitialized)
        .Field("timerAudio", &Timer::timerAudio)
        .Operation("StartTimer", &Timer::StartTimer);
}

}  // namespace game

using game::Timer;
ENGINE_REFLECT(Timer);
