/*
 * Checks that sources in a world with a window reach SDL_mixer, by asking the mixer itself which
 * channels are busy and how loud they are. OpenWorld picks the audio driver through the
 * environment before the world starts SDL: the dummy driver gives a working device, an unknown one
 * gives none. In both cases a sound that does not loop ends by game time.
 */
#include <cstdlib>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "support/TestContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/World.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
using engine::LogCapture;
using engine::Resources;
using engine::World;

namespace {

// Mix_AllocateChannels(-1) only returns the number of channels; it does not change it.
std::vector<int> BusyChannels() {
    std::vector<int> out;
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) out.push_back(c);
    return out;
}

// A world with a window plays through SDL_mixer. SDL's dummy driver consumes sound in wall time,
// so only what does not depend on it is checked: a loop sounds until it is stopped.
class MixerAudio : public testing::Test {
protected:
    // The environment must be set before the world opens the device. The audio driver replaces an
    // existing value, so each test gets the one it asks for; the video driver keeps a value set
    // from outside. The log is cleared first, so messages from opening the device can be checked.
    static std::unique_ptr<World> OpenWorld(const char* audioDriver) {
        setenv("SDL_AUDIODRIVER", audioDriver, 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        LogCapture::Clear();
        return std::make_unique<World>(test::ContentOptions("content", false));
    }
    AudioSource* NewSource(World& world, const char* clipName, bool loop) {
        auto* source = world.CreateObject(clipName)->AddComponent<AudioSource>();
        source->clip = Resources::Load<AudioClip>(clipName);
        source->loop = loop;
        return source;
    }
};

TEST_F(MixerAudio, ALoopSoundsOnAMixerChannelAtItsVolumeUntilStopped) {
    auto world = OpenWorld("dummy");
    ASSERT_TRUE(world->Get<AudioSystem>()->hasSoundDevice()) << (LogCapture::Lines().empty() ? "" : LogCapture::Lines().back());
    for (const char* name : {"beep", "chime"}) {
        AudioSource* source = NewSource(*world, name, true);
        source->volume = 0.5f;
        source->Play();
        EXPECT_FALSE(LogCapture::Contains("cannot be decoded")) << name;
        auto busy = BusyChannels();
        ASSERT_EQ(busy.size(), 1u) << name;
        // The mixer counts volume in whole steps up to MIX_MAX_VOLUME, 128: 0.5 becomes 64, and
        // 0.25 below becomes 32 after a frame.
        EXPECT_EQ(Mix_Volume(busy[0], -1), MIX_MAX_VOLUME / 2) << name;
        source->volume = 0.25f;
        world->Frame();
        EXPECT_EQ(Mix_Volume(busy[0], -1), MIX_MAX_VOLUME / 4) << name << ": ducking reaches the mixer";
        source->Stop();
        // The channel must be free again, or the next clip in the loop would find two busy ones.
        EXPECT_TRUE(BusyChannels().empty()) << name;
    }
}

// 0.45 s is inside the 0.5 s clip and 0.55 s is past it. The frames need not take that long in
// wall time, so the end cannot be left to the mixer.
TEST_F(MixerAudio, ASoundEndsAfterItsClipsLengthOfGameTime) {
    auto world = OpenWorld("dummy");
    AudioSource* source = NewSource(*world, "beep", false);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    world->RunSeconds(0.45f);
    EXPECT_TRUE(source->isPlaying());
    world->RunSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

// A missing device is reported once and is no error: the source keeps the same timing as with one,
// playing at 0.25 s and ended at 0.55 s.
TEST_F(MixerAudio, WithoutASoundDeviceTheGamePlaysSilently) {
    auto world = OpenWorld("no-such-driver");
    EXPECT_FALSE(world->Get<AudioSystem>()->hasSoundDevice());
    EXPECT_EQ(LogCapture::Count("audio: no sound device ("), 1u);
    EXPECT_TRUE(LogCapture::Contains("); playing silently"));
    AudioSource* source = NewSource(*world, "beep", false);
    source->Play();
    world->RunSeconds(0.25f);
    EXPECT_TRUE(source->isPlaying());
    world->RunSeconds(0.3f);
    EXPECT_FALSE(source->isPlaying());
    // The environment belongs to the process, so the unknown driver must not be left for later
    // tests.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
