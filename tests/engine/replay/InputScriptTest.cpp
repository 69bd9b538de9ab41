/*
 * Runs input scripts from text files against a live world and checks what the game sees through
 * the ordinary Input calls. The fixture writes the text to a temporary file, loads it, then
 * alternates a script step with a world frame while a probe object notes touches and Escape
 * presses along with their times. The remaining tests feed in bad lines or an unreadable path and
 * compare the error text word for word.
 */
#include "engine/replay/InputScript.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/storage/TempFolder.h"
#include "engine/time/Time.h"

namespace {

using engine::TouchPhase;

struct Seen {
    double time;
    engine::Touch touch;
};

// Every touch game code sees, with the time of its frame.
struct TouchProbe : engine::Behaviour {
    std::vector<Seen> touches;
    std::vector<double> escapes;
    // Notes each touch once per frame, so a tap leaves two entries, Began and Ended, while a drag
    // leaves one for every frame it lasts.
    void Update() override {
        for (int i = 0; i < engine::Input::touchCount(); ++i) touches.push_back({engine::Time::time, engine::Input::GetTouch(i)});
        if (engine::Input::GetKeyDown(engine::Key::Escape)) escapes.push_back(engine::Time::time);
    }
};

class Scripts : public testing::Test {
protected:
    std::optional<engine::InputScript> Load(const std::string& text, std::string& error) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the next line reads it.
        std::ofstream(folder.File("script.input")) << text;
        return engine::InputScript::Load(folder.File("script.input"), states, error);
    }

    // Runs the script to its end (or 10 s of game time); true if it ended.
    bool Run(engine::InputScript& script) {
        while (!script.Done(world) && !world.quitRequested) {
            if (engine::Time::time > 10.0) return false;
            // The step comes before the frame, so that the input it queues is there when game code
            // updates.
            script.Step(world);
            world.Frame();
        }
        return true;
    }

    engine::test::TempFolder folder;
    std::string state = "Menu";
    // The lambda reads `state` each time it is called, so a test moves the game to another state
    // simply by assigning to the member.
    engine::GameStates states{{"Menu", "Playing"}, [this] { return state; }};
    engine::World world;  // 1080x1920, 60 frames a second
    // Members are initialised in the order they are declared, so this has to stay below `world`.
    TouchProbe* probe = world.CreateObject("probe")->AddComponent<TouchProbe>();
};

TEST_F(Scripts, ActionsRunOneAfterAnotherAndNotBeforeTheirTime) {
    std::string error;
    auto script = Load("# comments and blank lines are skipped\n\n"
                       "at 0.5 tap 0.25 0.75\n"
                       "wait 0.25  # then Escape\n"
                       "key Escape\n"
                       "at 2 drag 0.1 0.1 0.2 0.1 0.1\n"
                       "quit\n",
                       error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(Run(*script));
    EXPECT_TRUE(world.quitRequested);
    // The tap gives entries 0 and 1, and the drag starts at entry 2. How many entries the drag
    // adds depends on its frames, so its end is checked through back().
    ASSERT_GE(probe->touches.size(), 4u);
    const Seen& down = probe->touches[0];
    EXPECT_EQ(down.touch.phase, TouchPhase::Began);
    // 0.25 × 1080 = 270 and 0.75 × 1920 = 1440.
    EXPECT_EQ(down.touch.position, glm::vec2(270.0f, 1440.0f)) << "fractions of the screen from the bottom-left";
    EXPECT_GT(down.time, 0.5);
    // The touch may come up to two frames late, but not on or before its time.
    EXPECT_LT(down.time, 0.5 + 2.0 / 60.0);
    EXPECT_EQ(probe->touches[1].touch.phase, TouchPhase::Ended);
    ASSERT_EQ(probe->escapes.size(), 1u);
    EXPECT_GE(probe->escapes[0], probe->touches[1].time + 0.25) << "after the tap and the wait";
    const Seen& drag = probe->touches[2];
    EXPECT_GT(drag.time, 2.0);
    EXPECT_EQ(drag.touch.position, glm::vec2(108.0f, 192.0f));
    EXPECT_EQ(probe->touches.back().touch.phase, TouchPhase::Ended);
    EXPECT_EQ(probe->touches.back().touch.position, glm::vec2(216.0f, 192.0f));
}

TEST_F(Scripts, WaitStateHoldsTheScriptUntilTheGameIsThere) {
    std::string error;
    auto script = Load("wait-state Playing\ntap 0.5 0.5\n", error);
    ASSERT_TRUE(script) << error;
    // Thirty frames are half a second of game time, in which the tap must not slip past the
    // waiting line.
    for (int i = 0; i < 30; ++i) {
        script->Step(world);
        world.Frame();
    }
    EXPECT_TRUE(probe->touches.empty());
    EXPECT_FALSE(script->Done(world));
    EXPECT_NE(script->Position().find("script.input:1: wait-state Playing"), std::string::npos) << script->Position();
    state = "Playing";
    // Carries on with the same script from where it was held; the tap then gives its two entries.
    ASSERT_TRUE(Run(*script));
    EXPECT_EQ(probe->touches.size(), 2u);
}

TEST_F(Scripts, APinchSpreadsTwoFingersAcrossItsCentre) {
    std::string error;
    auto script = Load("pinch 0.5 0.5 0.1 0.3 0.1\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(Run(*script));
    ASSERT_GE(probe->touches.size(), 2u);
    // Distances are fractions of the width: 0.1 × 1080 = 108 pixels apart, so 54 to each side of
    // the centre. At the end it is 324 apart, or 162 to each side.
    EXPECT_EQ(probe->touches[0].touch.position, glm::vec2(540.0f - 54.0f, 960.0f));
    EXPECT_EQ(probe->touches[1].touch.position, glm::vec2(540.0f + 54.0f, 960.0f));
    EXPECT_EQ(probe->touches.back().touch.position.x, 540.0f + 162.0f);
}

struct BadLine {
    const char* text;
    const char* message;  // after "FILE:"
};

class BadScripts : public Scripts, public testing::WithParamInterface<BadLine> {};

// The messages are compared whole, so rewording one or adding an action, a key or a fixture state
// means updating the table below. The line number counts blank lines: two empty lines put the bad
// one at 3.
TEST_P(BadScripts, NameTheFileAndLine) {
    std::string error;
    EXPECT_FALSE(Load(GetParam().text, error));
    EXPECT_EQ(error, folder.File("script.input") + ":" + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    InputScript, BadScripts,
    testing::Values(
        BadLine{"tap 0.5 0.5\nhop 1 2\n", "2: unknown action \"hop\": expected tap, drag, pinch, key, wait, wait-state or quit"},
        BadLine{"tap 0.5\n", "1: tap takes X Y: fractions of the screen (0 to 1) from its bottom-left corner"},
        BadLine{"tap 0.5 1.2\n", "1: tap takes X Y: fractions of the screen (0 to 1) from its bottom-left corner"},
        BadLine{"drag 0 0 1 1 0\n", "1: drag takes X1 Y1 X2 Y2 SECONDS: fractions of the screen (0 to 1), then seconds above 0"},
        BadLine{"\n\nat soon tap 0.5 0.5\n", "3: \"at\" takes the seconds of game time since the script began, 0 or more, then an action"},
        BadLine{"at 2\n", "1: an action must follow \"at 2\": tap, drag, pinch, key, wait, wait-state or quit"},
        BadLine{"key Tab\n", "1: key takes one of Escape, Space, Return, Backspace, Left, Right, Up, Down, LeftShift, LeftControl, F1, F2, not \"Tab\""},
        BadLine{"wait-state Paused\n", "1: wait-state takes one of Menu, Playing, not \"Paused\""},
        BadLine{"wait 1s\n", "1: wait takes SECONDS of game time, above 0"},
        BadLine{"quit now\n", "1: quit takes nothing more"}));

TEST(InputScript, AFileThatCannotBeReadIsNamed) {
    std::string error;
    // No line was reached, so the message names the file without a line number. The list of states
    // can be empty here because no wait-state is parsed.
    EXPECT_FALSE(engine::InputScript::Load("/nonexistent/script.input", {}, error));
    EXPECT_EQ(error, "/nonexistent/script.input: cannot be read");
}

}  // namespace
