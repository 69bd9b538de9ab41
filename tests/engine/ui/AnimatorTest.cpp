/*
 * Drives an Animator by advancing world time and checks the object's position, scale, colour and
 * the events its clips send to a Recorder. The fixture builds a canvas with one labelled image and
 * attaches the animator while the object is inactive, so that playback begins from a complete list
 * of states. The last two tests use no fixture: one loads a broken clip through a scene and checks
 * the messages, the other loads each clip of the game's own content.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/Recorder.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using engine::Animator;
using engine::AnimatorState;
using test::Recorder;

class UiAnimator : public testing::Test {
protected:
    void SetUp() override {
        // The journal and the captured log are reached through global functions, not through the
        // world, so they are emptied before each test.
        test::Journal().clear();
        engine::LogCapture::Clear();
        engine::SceneObject* canvas = uitest::MakeCanvas(world, "Canvas");
        // The y of 200 is the start that later heights are measured from: the float clip raises it
        // by 100 in one second.
        image = uitest::MakeImage(world, canvas->transform(), "Label", {100, 200}, {50, 50});
        label = &image->gameObject();
        recorder = label->AddComponent<Recorder>();
    }
    Animator* AddAnimator(std::vector<AnimatorState> states, bool enabled = true) {
        // Configured before it wakes, as a scene file would.
        label->SetActive(false);
        auto* a = label->AddComponent<Animator>();
        a->states = std::move(states);
        // Set before activation, so an animator asked to be disabled does not start when the
        // object wakes.
        a->SetEnabled(enabled);
        label->SetActive(true);
        return a;
    }
    // An empty trigger is for a state that no trigger starts, such as the default one, which is
    // the first in the list.
    static AnimatorState State(const std::string& name, const std::string& clip, const std::string& trigger = "") {
        return AnimatorState{name, engine::Resources::Load<engine::AnimationClip>(clip), trigger};
    }
    glm::vec2 anchored() const { return label->GetComponent<engine::RectTransform>()->anchoredPosition; }

    engine::World world{uitest::UiContent()};
    engine::Image* image = nullptr;
    engine::SceneObject* label = nullptr;
    Recorder* recorder = nullptr;
};

TEST_F(UiAnimator, TheDefaultStatePlaysOnEnableAndItsEndEventFiresOnce) {
    AddAnimator({State("Float", "float_up")});
    world.RunSeconds(0.5f);
    // At 100 pixels per second, the tolerance of 2 allows 0.02 s of frame rounding.
    EXPECT_NEAR(anchored().y, 250.0f, 2.0f) << "halfway up from where it started";
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
    EXPECT_EQ(recorder->hits, 0);

    // The total is now 1.05 s, just past the end of the clip.
    world.RunSeconds(0.55f);
    EXPECT_EQ(recorder->hits, 1) << "the event at the end of the clip";
    EXPECT_NEAR(anchored().y, 300.0f, 1e-3f);
    EXPECT_NEAR(label->transform().position().y, 300.0f, 1e-3f) << "the transform follows";
    world.RunSeconds(1.0f);
    EXPECT_EQ(recorder->hits, 1) << "the clip ended and holds its last pose";
    EXPECT_NEAR(image->color.a, 0.0f, 1e-5f);
}

TEST_F(UiAnimator, ARelativeTrackStartsWhereCodeLastPlacedTheObject) {
    Animator* animator = AddAnimator({State("Float", "float_up")}, false);
    animator->SetEnabled(true);
    // If the start were taken at the moment of enabling, the clip would end at 200 + 100 = 300;
    // counted from this later move it ends at 900 + 100 = 1000.
    label->transform().SetPosition({600, 900, 0});  // the same frame, after enabling
    world.RunSeconds(1.0f);
    EXPECT_NEAR(label->transform().position().y, 1000.0f, 1.0f);
    EXPECT_NEAR(label->transform().position().x, 600.0f, 1e-3f);
}

TEST_F(UiAnimator, ATriggerStartsItsStateFromTheBeginning) {
    Animator* animator = AddAnimator({State("Idle", "pulse"), State("Flash", "flash", "Flash")});
    // The child is created after the animator has already started, and the flash clip must still
    // find it by name.
    engine::SceneObject* glow = world.CreateObject("Glow", &label->transform());
    auto* glowImage = glow->AddComponent<engine::Image>();
    world.RunSeconds(1.25f);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_NEAR(label->transform().localScale().x, 2.0f, 0.01f) << "the loop carries on";

    animator->SetTrigger("Flash");
    // The trigger is only a request until a frame runs, so the state is checked after one.
    world.Frame();
    EXPECT_EQ(animator->currentState(), "Flash");
    world.RunSeconds(0.2333f);
    EXPECT_NEAR(glowImage->color.g, 0.5f, 0.01f) << "the child named by the track's path changes colour";
    world.RunSeconds(0.35f);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_FLOAT_EQ(recorder->lastFloat, 2.5f) << "the event passes its argument";
    EXPECT_FALSE(animator->isPlaying());

    // Cleared so that the 2.5 seen below must come from a second firing, not from the first.
    recorder->lastFloat = 0.0f;
    // The hash of the name has to work the same as the name itself.
    animator->SetTrigger(Animator::StringToHash("Flash"));
    world.Frame();
    EXPECT_TRUE(glow->activeSelf()) << "restarted from its first key";
    world.RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(recorder->lastFloat, 2.5f);
}

TEST_F(UiAnimator, ADisabledAnimatorHoldsItsPoseAndRestartsWhenEnabledAgain) {
    Animator* animator = AddAnimator({State("Float", "float_up")});
    world.RunSeconds(0.5f);
    animator->SetEnabled(false);
    const glm::vec2 held = anchored();
    world.RunSeconds(1.0f);
    // Exact equality is intended: while disabled nothing may write to the position, not even by a
    // rounding error.
    EXPECT_EQ(anchored(), held);
    EXPECT_EQ(recorder->hits, 0) << "no time passes for a disabled animator";

    animator->SetEnabled(true);
    world.Frame();
    // Resuming instead of restarting would show about 0.5 s here.
    EXPECT_LT(animator->stateTime(), 0.05f);
    world.RunSeconds(0.9f);
    // A resumed clip would have reached 0.5 + 0.9 = 1.4 s and fired; a restarted one is still
    // short of its end at 1 s.
    EXPECT_EQ(recorder->hits, 0) << "the whole clip plays again";
    world.RunSeconds(0.15f);
    EXPECT_EQ(recorder->hits, 1);
}

TEST(UiAnimatorFile, AMalformedClipNamesTheFileAndTheField) {
    engine::LogCapture::Clear();
    engine::World world(uitest::UiContent());
    // The clip's error has to fail the whole scene load, and the log must name both the clip and
    // the scene that uses it.
    EXPECT_FALSE(world.Scenes().LoadFileNow(uitest::ScenePath("broken_clip.json")));
    EXPECT_TRUE(engine::LogCapture::Contains("broken.anim.json: tracks[0].keys[1].value: expected a list of 2 numbers"));
    EXPECT_TRUE(engine::LogCapture::Contains("broken_clip.json"));
}

TEST(UiAnimatorFile, TheGamesClipsLoad) {
    engine::LogCapture::Clear();
    engine::World world;  // the game's content
    int clips = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(world.contentDir() + "/animations")) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().filename().string();
        // Cuts the ten characters of the suffix, so "float_up.anim.json" becomes "float_up". Each
        // regular file below this folder therefore has to carry that suffix.
        const std::string name = file.substr(0, file.size() - std::string(".anim.json").size());
        auto clip = engine::Resources::Load<engine::AnimationClip>(name);
        ASSERT_NE(clip, nullptr) << file << ": " << (engine::LogCapture::Lines().empty() ? "" : engine::LogCapture::Lines().back());
        EXPECT_GT(clip->length, 0.0f) << file;
        ++clips;
    }
    // Without this, an empty folder would pass because the loop checks nothing.
    EXPECT_GT(clips, 0);
}

}  // namespace
