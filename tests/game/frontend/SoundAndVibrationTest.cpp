/*
 * Drives the audio manager, the settings panel and the pulsing scale component inside small engine
 * worlds, then reads back what plays, what is stored and what is shown. MakeAudioManager and
 * MakeSettings build the needed objects in code, so no scene file is loaded. Tests change state by
 * calling the components, run frames or seconds, and compare components, preferences and static
 * engine values. Those static values outlive a single object, so the expectations count on each
 * new World beginning with defaults: full listener volume, no stored settings and no counted
 * vibrations.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/Device.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/GameSettings.h"
#include "game/frontend/VibratoryMotion.h"

using engine::PlayerPrefs;
using game::AudioManager;
using Clip = game::AudioManager::AudioClips;

namespace {

// Builds a manager with its three sources as children. The fields are filled in after AddComponent
// returns, so code that runs while the component is being added still sees them unset.
AudioManager* MakeAudioManager(engine::World& world) {
    auto* object = world.CreateObject("AudioManager");
    auto* am = object->AddComponent<AudioManager>();
    auto source = [&](const char* name) {
        auto* s = world.CreateObject(name, &object->transform())->AddComponent<engine::AudioSource>();
        // Keeps the sources silent until asked, so a sound heard in a test was started through
        // PlayAudio.
        s->playOnAwake = false;
        return s;
    };
    am->audioSource = source("Music");
    am->levelEndAudio = source("LevelEnd");
    am->coinAudioSource = source("Coin");
    // The coin source gets its clip here, while the music source gets none: PlayAudio has to give
    // it the right track.
    am->coinAudioSource->clip = engine::Resources::Load<engine::AudioClip>("coin");
    am->buttonClickAudio = engine::Resources::Load<engine::AudioClip>("button");
    am->gamePlayAudio = engine::Resources::Load<engine::AudioClip>("music_gameplay");
    am->mainMenuAudio = engine::Resources::Load<engine::AudioClip>("music_menu");
    am->winSound = engine::Resources::Load<engine::AudioClip>("win");
    am->failSound = engine::Resources::Load<engine::AudioClip>("fail");
    return am;
}

// A clip that is not playing gives a value no expected volume equals, so one comparison checks
// both that the clip plays and how loud it is. With the same clip playing twice, the first entry
// found decides.
float VolumeOf(engine::World& world, const std::string& clip) {
    for (const auto& sound : world.Get<engine::AudioSystem>()->playing())
        if (sound.clip == clip) return sound.volume;
    return -1.0f;  // not playing
}

TEST(AudioManager, TheFirstManagerIsTheSharedOne) {
    engine::World world;
    AudioManager* first = MakeAudioManager(world);
    MakeAudioManager(world);
    EXPECT_EQ(AudioManager::am.get(), first);
}

// Win and fail must behave alike, so the same steps run for both, each in its own world: music at
// 0.5, down to 0.35 while the end sound plays at 0.5, then back to 0.5.
TEST(AudioManager, AWinDucksTheMusicForTheLengthOfTheWinSound) {
    for (Clip end : {Clip::Win, Clip::Fail}) {
        engine::World world;
        AudioManager* am = MakeAudioManager(world);
        am->PlayAudio(Clip::GamePlay);
        world.Frame();
        EXPECT_FLOAT_EQ(VolumeOf(world, "music_gameplay"), 0.5f);
        EXPECT_TRUE(am->audioSource->loop);

        am->PlayAudio(end);
        const auto& sound = end == Clip::Win ? am->winSound : am->failSound;
        world.Frame();
        EXPECT_FLOAT_EQ(VolumeOf(world, "music_gameplay"), 0.35f);
        EXPECT_FLOAT_EQ(VolumeOf(world, sound->name), 0.5f);
        // Stops just short of the end of the sound, then steps just past it. For a 2 s clip the
        // ducked volume is checked at about 1.9 s and the restored one at about 2.05 s, plus the
        // single frame already run above.
        world.RunSeconds(sound->length - 0.1f);
        EXPECT_FLOAT_EQ(am->audioSource->volume, 0.35f);
        world.RunSeconds(0.15f);
        EXPECT_FLOAT_EQ(am->audioSource->volume, 0.5f);
        EXPECT_FLOAT_EQ(VolumeOf(world, "music_gameplay"), 0.5f);
    }
}

TEST(AudioManager, ButtonCoinAndMenuMusic) {
    engine::World world;
    AudioManager* am = MakeAudioManager(world);
    am->PlayAudio(Clip::Button);
    am->PlayAudio(Clip::Coin);
    am->PlayAudio(Clip::MainMenu);
    world.Frame();
    EXPECT_FLOAT_EQ(VolumeOf(world, "button"), 0.5f);  // a one-shot of its own
    // The music source may be playing by now, because the menu music was requested last. Only the
    // pair of playing and holding the button clip would be wrong.
    EXPECT_FALSE(am->audioSource->isPlaying() && am->audioSource->clip == am->buttonClickAudio);
    EXPECT_TRUE(am->coinAudioSource->isPlaying());
    EXPECT_EQ(am->audioSource->clip, am->mainMenuAudio);
    EXPECT_FLOAT_EQ(VolumeOf(world, "music_menu"), 0.5f);
}

// Plain pointers to objects that live in the test's world, usable only as long as that world
// exists.
struct SettingsPanel {
    game::GameSettings* settings;
    engine::SceneObject* soundOff;
    engine::SceneObject* vibrationOff;
};

// Builds the panel and runs one frame, in which it reads the stored settings. A test that needs a
// stored value must therefore write it before calling this.
SettingsPanel MakeSettings(engine::World& world) {
    auto* panel = world.CreateObject("Settings");
    auto* settings = panel->AddComponent<game::GameSettings>();
    // Returns the image and hands back its Off child through the reference, so one call fills both
    // the component's icon field and the matching member of p.
    auto icon = [&](const char* name, engine::SceneObject*& off) {
        auto* object = world.CreateObject(name, &panel->transform());
        auto* image = object->AddComponent<engine::Image>();
        // Three different channel values, so a toggle that overwrote the colour instead of only
        // changing its alpha would show up in the red check.
        image->color = {0.2f, 0.4f, 0.6f, 1.0f};
        off = world.CreateObject("Off", &object->transform());
        return image;
    };
    SettingsPanel p{settings, nullptr, nullptr};
    settings->soundIcon = icon("Sound", p.soundOff);
    settings->vibrationIcon = icon("Vibration", p.vibrationOff);
    world.Frame();  // InitSettings before the first frame
    return p;
}

TEST(GameSettings, AFreshInstallHasSoundAndVibrationOn) {
    engine::World world;
    SettingsPanel p = MakeSettings(world);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 1.0f);
    EXPECT_FLOAT_EQ(p.settings->soundIcon->color.a, 1.0f);
    EXPECT_FLOAT_EQ(p.settings->vibrationIcon->color.a, 1.0f);
    EXPECT_FALSE(p.soundOff->activeSelf());
    EXPECT_FALSE(p.vibrationOff->activeSelf());
}

TEST(GameSettings, TheSoundToggleMutesEverythingAndDimsItsIcon) {
    engine::World world;
    SettingsPanel p = MakeSettings(world);
    p.settings->soundStatus();
    // The fallback is 1, so reading 0 proves that the toggle really stored a value.
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", 1), 0);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.0f);
    // A dimmed icon has alpha 128/255, about 0.502, not exactly one half.
    EXPECT_FLOAT_EQ(p.settings->soundIcon->color.a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(p.settings->soundIcon->color.r, 0.2f) << "the colour is kept";
    EXPECT_TRUE(p.soundOff->activeSelf());
    p.settings->soundStatus();
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", 1), 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 1.0f);
    EXPECT_FLOAT_EQ(p.settings->soundIcon->color.a, 1.0f);
    EXPECT_FALSE(p.soundOff->activeSelf());
}

TEST(GameSettings, StoredSoundOffAppliesWhenThePanelStarts) {
    engine::World world;
    // Has to come before MakeSettings, whose frame applies the stored value.
    PlayerPrefs::SetInt("Sound", 0);
    SettingsPanel p = MakeSettings(world);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.0f);
    EXPECT_TRUE(p.soundOff->activeSelf());
}

// Each row starts from a stored value and toggles once. From 0 the setting becomes 1 and the
// device vibrates once; from 1 or 2 it becomes 0 and nothing vibrates.
TEST(GameSettings, VibrationToggleVibratesOnlyWhenTurnedOn) {
    struct Row {
        int stored;
        int after;
        int vibrations;
    };
    // 2 is not a value the toggle writes, but it counts as on.
    const Row rows[] = {{1, 0, 0}, {0, 1, 1}, {2, 0, 0}};
    for (const Row& row : rows) {
        engine::World world;
        PlayerPrefs::SetInt("Vibration", row.stored);
        SettingsPanel p = MakeSettings(world);
        EXPECT_EQ(p.vibrationOff->activeSelf(), row.stored == 0);
        p.settings->VibrationToggle();
        EXPECT_EQ(PlayerPrefs::GetInt("Vibration", 1), row.after) << "stored " << row.stored;
        // The counter is static, so it has to start from zero with each world. Otherwise the last
        // row would still see the vibration of the row before it.
        EXPECT_EQ(engine::Device::vibrationCount(), row.vibrations) << "stored " << row.stored;
        if (row.vibrations) {
            EXPECT_EQ(engine::Device::lastVibrationMilliseconds(), 100);
        }
        EXPECT_EQ(p.vibrationOff->activeSelf(), row.after == 0);
        EXPECT_FLOAT_EQ(p.settings->vibrationIcon->color.a, row.after == 0 ? 128.0f / 255.0f : 1.0f);
    }
}

TEST(VibratoryMotion, PulsesOnceWithinTheCompleteTime) {
    for (bool loop : {false, true}) {
        engine::World world;
        auto* cube = world.CreateObject("Bomb");
        cube->transform().SetLocalScale(glm::vec3(3.0f));
        auto* motion = world.CreateObject("Pulse")->AddComponent<game::VibratoryMotion>();
        // Disabled while its fields are set, so that enabling it below starts the pulse with the
        // final values. The component sits on an object of its own and scales the one in cube.
        motion->SetEnabled(false);
        motion->cube = cube;
        motion->cubeSize = 0.5f;
        motion->completeTime = 1.0f;
        motion->loop = loop;
        motion->SetEnabled(true);
        // Read before any frame has run, so enabling alone must have worked out the target.
        EXPECT_EQ(motion->ending, glm::vec3(1.5f));
        float peak = 0.0f;
        // The condition never holds, so RunUntil serves as a sampler that records the largest
        // scale over the first half of completeTime. Had the pulse begun from the scale of 3 set
        // above, the peak would be about 3 instead of 1.5.
        world.RunUntil([&] {
            peak = std::max(peak, cube->transform().localScale().x);
            return false;
        }, 0.5f);
        EXPECT_NEAR(peak, 1.5f, 1e-4f) << "the scale starts from 1 whatever it was";
        // Now about 1.05 s in, just past completeTime. A single pulse has returned to 1, while a
        // looping one is some 0.05 s into its next growth.
        world.RunSeconds(0.55f);
        if (loop) {
            EXPECT_GT(cube->transform().localScale().x, 1.0f) << "the next pulse is growing";
        } else {
            EXPECT_FLOAT_EQ(cube->transform().localScale().x, 1.0f);
            // Another full completeTime shows that the scale stays at rest without loop.
            world.RunSeconds(1.0f);
            EXPECT_FLOAT_EQ(cube->transform().localScale().x, 1.0f);
        }
    }
}

}  // namespace
