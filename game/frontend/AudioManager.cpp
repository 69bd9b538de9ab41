/*
 * Plays the game's sounds by kind: a one-shot click, looping music for menu or play, a coin sound,
 * and a win or fail sound. Music has its own source, which is turned down while an end sound plays
 * and restored by a routine afterwards. The first instance to awake becomes the shared one until a
 * World static reset clears it.
 */
#include "game/frontend/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"

namespace game {

namespace {
// Shared by clicks, music and end sounds; the coin source keeps its own volume.
constexpr float kVolume = 0.5f;
constexpr float kDuckedMusicVolume = 0.35f;
}  // namespace

void AudioManager::Awake() {
    // A later instance does not replace the one already registered.
    if (!am) am = this;
}

void AudioManager::PlayAudio(AudioClips clipToPlay) {
    switch (clipToPlay) {
        case AudioClips::Button: {
            const engine::Camera* camera = engine::Camera::main();
            // Played at the camera, or at the world origin when there is none.
            engine::AudioSource::PlayClipAtPoint(buttonClickAudio, camera ? camera->transform().position() : glm::vec3(0.0f),
                                                 kVolume);
            break;
        }
        case AudioClips::MainMenu:
        case AudioClips::GamePlay:
            if (!audioSource) break;
            // Menu and play music share one source, so starting either replaces the other.
            audioSource->clip = clipToPlay == AudioClips::MainMenu ? mainMenuAudio : gamePlayAudio;
            audioSource->loop = true;
            audioSource->Play();
            audioSource->volume = kVolume;
            break;
        case AudioClips::Coin:
            // Plays whatever clip the source already holds.
            if (coinAudioSource) coinAudioSource->Play();
            break;
        case AudioClips::Win:
        case AudioClips::Fail: {
            // Without this source the whole case is skipped, so the music is not turned down
            // either.
            if (!levelEndAudio) break;
            const auto& sound = clipToPlay == AudioClips::Win ? winSound : failSound;
            levelEndAudio->clip = sound;
            levelEndAudio->volume = kVolume;
            // Lowers the music from 0.5 to 0.35 for the length of the end sound.
            if (audioSource) audioSource->volume = kDuckedMusicVolume;
            levelEndAudio->Play();
            // An empty clip gives a delay of 0, so the music volume still comes back.
            StartRoutine(ResumeMainAudioSettings(sound ? sound->length : 0.0f));
            break;
        }
    }
}

engine::Routine AudioManager::ResumeMainAudioSettings(float delay) {
    co_await engine::WaitSeconds{delay};
    // Tested again because the source may have gone during the wait.
    if (audioSource) audioSource->volume = kVolume;
}

void AudioManager::Reflect(engine::Reflection<AudioManager>& r) {
    r.Field("buttonClickAudio", &AudioManager::buttonClickAudio)
        .Field("gamePlayAudio", &AudioManager::gamePlayAudio)
        .Field("mainMenuAudio", &AudioManager::mainMenuAudio)
        .Field("coinAudio", &AudioManager::coinAudio)
        .Field("winSound", &AudioManager::winSound)
        .Field("failSound", &AudioManager::failSound)
        .Field("audioSource", &AudioManager::audioSource)
        .Field("levelEndAudio", &AudioManager::levelEndAudio)
        .Field("coinAudioSource", &AudioManager::coinAudioSource)
        .Operation("PlayAudio", &AudioManager::PlayAudio);
}

namespace {
const bool resetShared = (engine::World::AddStaticReset([] { AudioManager::am = nullptr; }), true);
}

}  // namespace game

using game::AudioManager;
ENGINE_REFLECT(AudioManager);
