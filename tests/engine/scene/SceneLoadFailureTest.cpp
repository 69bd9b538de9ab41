// A requested scene load that cannot happen says so through its operation and the scene list,
// and the current scene goes on.
#include <gtest/gtest.h>

#include "support/TestContent.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

using engine::LogCapture;
using engine::World;

namespace {

// The test content lists first.json, second.json and broken.json, which does not build.
TEST(SceneLoadFailure, ALoadThatCannotHappenIsDoneWithItsReasonAndTheSceneGoesOn) {
    struct Case {
        const char* what;
        int index;
        bool background;
        std::string reason;
    };
    // The list holds three scenes, so the valid indices are 0 to 2. The first two rows fall just
    // outside on either side, and the third is a valid index whose file fails while it is being
    // built.
    const Case cases[] = {
        {"past the list", 3, false, "LoadScene: no scene at index 3 (the build has 3)"},
        {"below the list", -1, true, "LoadScene: no scene at index -1 (the build has 3)"},
        {"a scene that does not build", 2, true,
         "scenes/broken.json: object 'Room/Table' component 'Quiet' field 'value': expected a whole number, found \"seven\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world(test::ContentOptions("content"));
        // Puts a working scene in place first, so that there is something that has to go on after
        // the failure.
        ASSERT_TRUE(world.Scenes().LoadNow(1));
        EXPECT_EQ(world.Scenes().failedLoads(), 0);
        const auto load = c.background ? engine::LoadSceneAsync(c.index) : engine::LoadScene(c.index);
        // Two frames are enough for both kinds of request, as a background load completes one
        // frame later than a plain one.
        world.RunFrames(2);
        EXPECT_TRUE(load->isDone);
        ASSERT_TRUE(load->failed());
        EXPECT_EQ(load->error, c.reason);
        EXPECT_EQ(world.Scenes().failedLoads(), 1);
        EXPECT_EQ(world.Scenes().lastFailure(), c.reason);
        // The same reason reaches the caller through the operation, the scene list and the log,
        // where it follows "error: ".
        EXPECT_TRUE(LogCapture::Contains("error: " + c.reason));
        EXPECT_EQ(engine::ActiveSceneIndex(), 1);
        EXPECT_NE(world.Find("Second"), nullptr);
    }
}

TEST(SceneLoadFailure, ALoadThatHappensIsDoneWithoutError) {
    World world(test::ContentOptions("content"));
    ASSERT_TRUE(world.Scenes().LoadNow(0));
    const auto load = engine::LoadScene(1);
    world.Frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(load->failed());
    EXPECT_EQ(world.Scenes().failedLoads(), 0);
    EXPECT_EQ(world.Scenes().lastFailure(), "");
}

TEST(SceneLoadFailure, ARequestThatTakesThePlaceOfAPendingOneAnswersBoth) {
    struct Case {
        int first, second;
        bool failed;
        int activeAfter;
    };
    // The second request replaces the first before any frame runs, so only the second scene is
    // tried and both operations get its result. With 1 then 2, scene 2 fails, both report failure
    // and scene 0 stays. With 2 then 1, both succeed, as scene 2 is never opened.
    for (const Case c : {Case{1, 2, true, 0}, Case{2, 1, false, 1}}) {
        World world(test::ContentOptions("content"));
        ASSERT_TRUE(world.Scenes().LoadNow(0));
        const auto first = engine::LoadSceneAsync(c.first);
        const auto second = engine::LoadScene(c.second);
        world.Frame();
        for (const auto& load : {first, second}) {
            EXPECT_TRUE(load->isDone) << c.first << " then " << c.second;
            EXPECT_EQ(load->failed(), c.failed) << c.first << " then " << c.second;
        }
        EXPECT_EQ(engine::ActiveSceneIndex(), c.activeAfter);
        EXPECT_EQ(world.Scenes().failedLoads(), c.failed ? 1 : 0) << "one load was tried";
    }
}

}  // namespace
