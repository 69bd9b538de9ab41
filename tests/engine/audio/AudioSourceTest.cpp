/*
 * Checks audio sources against the silent backend, where game time alone decides when a sound
 * ends. Most tests make a source with NewSource, drive it with Play, Stop and the world's clock,
 * and compare two views of the result: the source's own isPlaying and time, and the audio system's
 * list of sounds from Playing. Clip lengths and frame counts are chosen together, so each wait
 * falls clearly before or after the moment a clip ends. The listener volume and the log are shared
 * by the whole process, not owned by a source.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "support/TestContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
using engine::LogCapture;
using engine::Resources;
using engine::World;

namespace {

// Headless: the silent backend, with sounds lasting their clip's length of game time.
class SilentAudio : public testing::Test {
protected:
    // Runs after the world member is built, so lines logged while the world opened are dropped.
    void SetUp() override { LogCapture::Clear(); }
    // The object takes the clip's name. The clip is set only after the component is added, and the
    // tests that use this helper start the sound with Play themselves.
    AudioSource* NewSource(const char* clipName, bool loop = false) {
        auto* source = world.CreateObject(clipName)->AddComponent<AudioSource>();
        source->clip = Resources::Load<AudioClip>(clipName);
        source->loop = loop;
        return source;
    }
    // Returns a copy, a picture of this moment that later frames do not change, so each check
    // calls it again.
    std::vector<AudioSystem::PlayingSound> Playing() const { return world.Get<AudioSystem>()->playing(); }

    World world{test::ContentOptions("content")};
};

// The length is compared with a tolerance because it need not be a whole number of samples: beep
// has 0.5 × 8000 = 4000, but 0.75 × 22050 gives 16537.5 for chime.
TEST_F(SilentAudio, ClipsKnowTheirLengthFromWavAndOggFiles) {
    struct Case {
        const char* name;
        float length;
        int frequency;
    };
    for (const Case& c : {Case{"beep", 0.5f, 8000}, Case{"chime", 0.75f, 22050}}) {
        auto clip = Resources::Load<AudioClip>(c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_NEAR(clip->length, c.length, 1e-3) << c.name;
        EXPECT_EQ(clip->frequency, c.frequency) << c.name;
        EXPECT_EQ(clip->channels, 1) << c.name;
    }
    // The lengths above were found without a sound device to decode for.
    EXPECT_FALSE(world.Get<AudioSystem>()->hasSoundDevice());
}

// Both failures give a null clip, so only the log tells them apart: an unknown name is quoted as
// it was asked for, an unreadable file is named by its path.
TEST_F(SilentAudio, MissingOrBrokenClipsAreNamed) {
    EXPECT_EQ(Resources::Load<AudioClip>("nothing"), nullptr);
    EXPECT_TRUE(LogCapture::Contains("no audio clip named \"nothing\""));
    EXPECT_EQ(Resources::Load<AudioClip>("broken"), nullptr);
    EXPECT_TRUE(LogCapture::Contains("sounds/broken.wav: not a readable WAV file"));
}

// 0.25 + 0.2 = 0.45 s is still inside the 0.5 s clip; the last 0.05 s reaches its end exactly. The
// source then reports time 0, and the sound leaves the system's list.
TEST_F(SilentAudio, ASoundPlaysForItsClipsLengthOfGameTime) {
    AudioSource* source = NewSource("beep");
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    world.RunSeconds(0.25f);
    EXPECT_NEAR(source->time(), 0.25f, 1e-3);
    world.RunSeconds(0.2f);
    EXPECT_TRUE(source->isPlaying());
    world.RunSeconds(0.05f);
    EXPECT_FALSE(source->isPlaying()) << "0.5 s of game time have passed";
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_TRUE(Playing().empty());
}

// 2.1 s is four rounds of 0.5 s and 0.1 s of the fifth, which is the time the source must report.
TEST_F(SilentAudio, ALoopKeepsPlayingUntilStopped) {
    AudioSource* source = NewSource("beep", true);
    source->Play();
    world.RunSeconds(2.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 1e-3) << "the clip starts over every 0.5 s";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // A further frame must not start the stopped loop again.
    world.Frame();
    EXPECT_TRUE(Playing().empty());
}

// The one-shot is a second entry behind the loop, with its own clip and volume.
TEST_F(SilentAudio, AOneShotPlaysOverTheClipAndEndsOnItsOwn) {
    AudioSource* music = NewSource("chime", true);
    music->Play();
    music->PlayOneShot(Resources::Load<AudioClip>("beep"), 0.5f);
    EXPECT_TRUE(music->isPlaying());
    ASSERT_EQ(Playing().size(), 2u);
    EXPECT_EQ(Playing()[1].clip, "beep");
    EXPECT_FLOAT_EQ(Playing()[1].volume, 0.5f);
    // 0.6 s is past the beep's 0.5 s but short of the chime's 0.75 s, so only the one-shot has
    // ended.
    world.RunSeconds(0.6f);
    EXPECT_TRUE(music->isPlaying());
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0].clip, "chime");
}

TEST_F(SilentAudio, PlayRestartsTheClipAndStopEndsOneShotsToo) {
    AudioSource* source = NewSource("beep");
    source->Play();
    world.RunSeconds(0.4f);
    source->Play();
    // 0.8 s have passed since the first Play, more than the clip's 0.5 s, so it can still sound
    // only if the second Play went back to the start.
    world.RunSeconds(0.4f);
    EXPECT_TRUE(source->isPlaying()) << "started over 0.4 s ago";
    source->PlayOneShot(Resources::Load<AudioClip>("chime"));
    // The chime would run for 0.75 s; it is gone at once, without a frame in between.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Playing().empty());
}

TEST_F(SilentAudio, VolumeChangesReachAPlayingSound) {
    AudioSource* music = NewSource("chime", true);
    music->volume = 0.5f;
    music->Play();
    // The source's volume is a plain field, so a frame runs before the playing sound is checked
    // for the new value.
    world.Frame();
    EXPECT_FLOAT_EQ(Playing().at(0).volume, 0.5f);
    music->volume = 0.35f;  // ducked under a level-end sound
    world.Frame();
    EXPECT_FLOAT_EQ(Playing().at(0).volume, 0.35f);
    // This one is checked without a frame in between. It is static and stays at 0 after this test;
    // building the next world sets it back to 1.
    engine::AudioListener::volume = 0.0f;  // sound switched off
    EXPECT_FLOAT_EQ(Playing().at(0).volume, 0.0f);
    EXPECT_TRUE(music->isPlaying()) << "silenced, not stopped";
}

TEST_F(SilentAudio, ListenerVolumeStartsAtOneInEveryWorld) {
    engine::AudioListener::volume = 0.0f;
    // Building the second world is what resets the shared volume, even while the fixture's world
    // is still alive.
    World next{test::ContentOptions("content")};
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 1.0f);
}

// No source is needed: the call makes an object of its own at the given point, and that object
// must not outlive its sound.
TEST_F(SilentAudio, ClipAtPointPlaysFromATemporaryObject) {
    AudioSource::PlayClipAtPoint(Resources::Load<AudioClip>("beep"), {1, 2, 3}, 0.5f);
    engine::SceneObject* temp = world.Find("One shot audio");
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->transform().position(), glm::vec3(1, 2, 3));
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_FLOAT_EQ(Playing()[0].volume, 0.5f);
    // Slightly more than the clip's 0.5 s, which leaves a few frames for the object to be removed.
    world.RunSeconds(0.55f);
    EXPECT_EQ(world.Find("One shot audio"), nullptr) << "removed once the clip has ended";
    EXPECT_TRUE(Playing().empty());
}

// Goes through both switches: first the object's active state, then the component's enabled state.
// Either one stops the sound when turned off, and turning it on plays again only while playOnAwake
// is set.
TEST_F(SilentAudio, DisablingASourceStopsItAndEnablingPlaysOnAwake) {
    AudioSource* source = NewSource("beep", true);
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->gameObject().SetActive(true);
    EXPECT_TRUE(source->isPlaying()) << "playOnAwake";
    source->playOnAwake = false;
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(false);
    // Cleared so that the message below can only come from this Play.
    LogCapture::Clear();
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(LogCapture::Contains("the source is disabled"));
}

TEST_F(SilentAudio, ASceneFileNamesItsClips) {
    const std::string file = world.dataDir() + "/audio.json";
    // The stream is a temporary, so the file is written and closed by the end of the statement,
    // before the load reads it.
    std::ofstream(file) << R"({"objects": [{"name": "Music", "components": [
        {"type": "AudioSource", "clip": "chime", "loop": true, "volume": 0.5}]}]})";
    ASSERT_TRUE(world.Scenes().LoadFileNow(file));
    auto* music = world.Find("Music")->GetComponent<AudioSource>();
    EXPECT_TRUE(music->isPlaying()) << "plays on awake";
    // Longer than the chime's 0.75 s, so it still plays only because "loop" was read from the
    // file.
    world.RunSeconds(1.0f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(Playing().at(0).volume, 0.5f);

    // Overwrites the same file with a clip that does not exist: the load as a whole must fail, and
    // the message must lead to the file, object, component and field.
    std::ofstream(file) << R"({"objects": [{"name": "Bad", "components": [{"type": "AudioSource", "clip": "nothing"}]}]})";
    LogCapture::Clear();
    EXPECT_FALSE(world.Scenes().LoadFileNow(file));
    EXPECT_TRUE(LogCapture::Contains("audio.json: object 'Bad' component 'AudioSource' field 'clip'"));
}

}  // namespace
