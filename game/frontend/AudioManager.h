/*
 * Declares the scene behaviour that other code reaches through one shared reference and asks for a
 * clip by enum value, with the clips and the sources that play them held as fields.
 */
#pragma once
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// Plays the music loops and the few sound effects for the rest of the game.
class AudioManager : public engine::Behaviour {
public:
    // The values are written out, so adding a clip doesn't renumber the others.
    enum class AudioClips : int { Button = 0, MainMenu = 1, GamePlay = 2, Coin = 3, Win = 4, Fail = 5 };

    // Null while no manager is registered; callers test it first and then simply stay silent.
    static inline engine::Ref<AudioManager> am;

    std::shared_ptr<engine::AudioClip> buttonClickAudio;
    std::shared_ptr<engine::AudioClip> gamePlayAudio;
    std::shared_ptr<engine::AudioClip> mainMenuAudio;
    std::shared_ptr<engine::AudioClip> coinAudio;
    std::shared_ptr<engine::AudioClip> winSound;
    std::shared_ptr<engine::AudioClip> failSound;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> levelEndAudio;
    engine::Ref<engine::AudioSource> coinAudioSource;

    void Awake() override;
    void PlayAudio(AudioClips clipToPlay);
    engine::Routine ResumeMainAudioSettings(float delay);

    static void Reflect(engine::Reflection<AudioManager>& r);
};

}  // namespace game
