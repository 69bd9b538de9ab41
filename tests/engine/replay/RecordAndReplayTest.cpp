// A session recorded at the input seam plays back to the game exactly as it happened: every
// frame's input, the screen size, the quit, the random draws and the frame lengths.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/replay/InputRecorder.h"
#include "engine/replay/InputReplayer.h"
#include "engine/replay/ReplaySystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempFolder.h"
#include "engine/time/Time.h"
#include "support/TestContent.h"

namespace {

using engine::InputState;
using engine::Key;
using engine::Touch;
using engine::TouchPhase;

// Compares with exact equality throughout, floats included. The trace adds the frame number to
// every failure inside. A differing touch count leaves this function at once, which keeps the loop
// within both lists, but the caller goes on to its next frame.
void ExpectSameInput(const InputState& seen, const InputState& expected, size_t frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    ASSERT_EQ(seen.touches.size(), expected.touches.size());
    for (size_t i = 0; i < seen.touches.size(); ++i) {
        EXPECT_EQ(seen.touches[i].fingerId, expected.touches[i].fingerId);
        EXPECT_EQ(seen.touches[i].phase, expected.touches[i].phase);
        EXPECT_EQ(seen.touches[i].position, expected.touches[i].position) << "the very float, not a near one";
        EXPECT_EQ(seen.touches[i].deltaPosition, expected.touches[i].deltaPosition);
    }
    EXPECT_EQ(seen.mousePosition, expected.mousePosition);
    EXPECT_EQ(seen.axisMouseX, expected.axisMouseX);
    EXPECT_EQ(seen.axisMouseY, expected.axisMouseY);
    EXPECT_EQ(seen.axisScroll, expected.axisScroll);
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(seen.mouseHeld[b], expected.mouseHeld[b]) << "button " << b;
        EXPECT_EQ(seen.mouseDown[b], expected.mouseDown[b]) << "button " << b;
        EXPECT_EQ(seen.mouseUp[b], expected.mouseUp[b]) << "button " << b;
    }
    for (int k = 0; k < int(Key::Count); ++k) {
        EXPECT_EQ(seen.keyHeld[k], expected.keyHeld[k]) << "key " << k;
        EXPECT_EQ(seen.keyDown[k], expected.keyDown[k]) << "key " << k;
    }
}

// What game code sees in each Update, and the random numbers it draws on some frames.
struct Probe : engine::Behaviour {
    // Copies of the whole input state, one for each Update, so they stay as they were when later
    // frames change the input.
    std::vector<InputState> frames;
    std::vector<glm::ivec2> screens;
    std::vector<uint32_t> draws;
    void Update() override {
        frames.push_back(engine::Input::state());
        screens.push_back({engine::Screen::width, engine::Screen::height});
        // Drawing on some frames ties the numbers to both the seed and the frame count: a replay
        // that starts from another seed, or is a frame off, gives a different list.
        if (engine::Time::frameCount % 7 == 0) draws.push_back(engine::Random::ForDraw()());
    }
};

// A session of one world: the probe's view of it.
struct Session {
    std::vector<InputState> frames;
    std::vector<glm::ivec2> screens;
    std::vector<uint32_t> draws;
    // Filled by the loop that runs the frames, not by the probe, so it holds the lengths passed to
    // world.Frame.
    std::vector<float> frameTimes;
};

class RecordAndReplay : public testing::Test {
protected:
    // Scripted gestures of every kind, a resize and a quit, recorded into `path`.
    Session Record() {
        engine::World world(test::ContentOptions("content"));
        auto& tape = *world.Get<engine::ReplaySystem>();
        // Recording starts before the first frame and before any gesture is queued, so frame 1 of
        // the file is the world's first frame.
        EXPECT_TRUE(tape.Record(path, 0));
        auto* probe = world.CreateObject("probe")->AddComponent<Probe>();
        // Keeps the probe alive if a scene is loaded during the session; otherwise its notes would
        // be lost with it.
        world.DontDestroyOnLoad(&probe->gameObject());
        engine::ScriptedInput& script = world.Get<engine::InputSystem>()->scripted();
        // The gestures are only queued here; the frames below play them out. Uneven positions such
        // as 100.3 make any rounding on the way through the file show up.
        script.Tap({100.3f, 200.7f});
        script.Drag({10, 10}, {700.1f, 1333.3f}, 0.2f);
        script.Pinch({540, 960}, 300, 90.5f, 0.1f);
        script.Scroll(-0.1f);
        script.PressKey(Key::Escape);
        Session session;
        for (int i = 0; i < 40; ++i) {
            // Set after 30 frames have run, so frame 31 is the first to see the new width. The
            // height stays at 1920.
            if (i == 30) engine::Screen::width = 720;  // a window resized between frames
            // Every third frame is longer than the rest, so a replay that assumed one fixed length
            // would not match.
            const float dt = i % 3 == 0 ? 0.021f : 1.0f / 60.0f;
            world.Frame(dt);
            session.frameTimes.push_back(dt);
        }
        world.quitRequested = true;  // the window closed: seen by the next frame's input
        world.Frame(1.0f / 60.0f);
        session.frameTimes.push_back(1.0f / 60.0f);
        // Closes the recording with its end line before the file is read back.
        tape.StopRecording();
        // The lists are copied out because the probe is destroyed with the world when this
        // function returns.
        session.frames = probe->frames;
        session.screens = probe->screens;
        session.draws = probe->draws;
        return session;
    }

    Session Replay() {
        std::string error;
        auto recording = engine::LoadRecording(path, error);
        EXPECT_TRUE(recording) << error;
        // The new world is built from the recorded start, which has to be read before the
        // recording is moved into Replay below.
        engine::World world(engine::ReplayOptions(recording->start, test::ContentOptions("content")));
        // The probe is set up just as in Record, so both sessions run the same game code.
        auto* probe = world.CreateObject("probe")->AddComponent<Probe>();
        world.DontDestroyOnLoad(&probe->gameObject());
        auto& tape = *world.Get<engine::ReplaySystem>();
        EXPECT_TRUE(tape.Replay(std::move(*recording)));
        Session session;
        while (!tape.ReplayDone() && !world.quitRequested) {
            // The length of the coming frame has to be asked for before that frame runs, and then
            // goes both into the notes and into the world.
            session.frameTimes.push_back(tape.ComingFrameTime());
            world.Frame(tape.ComingFrameTime());
        }
        // The loop also stops at a quit, so this makes sure that the quit came at the end of the
        // recording and did not cut it short.
        EXPECT_TRUE(tape.ReplayDone());
        EXPECT_EQ(tape.Divergence(), "");
        session.frames = probe->frames;
        session.screens = probe->screens;
        session.draws = probe->draws;
        return session;
    }

    engine::test::TempFolder folder;
    // Built from `folder`, so it must be declared after it.
    const std::string path = folder.File("session.jsonl");
};

TEST_F(RecordAndReplay, TheGameSeesEveryFrameAsItWas) {
    const Session recorded = Record();
    const Session replayed = Replay();
    // A fatal check, since the loop below indexes both lists by the recorded size. Frames are
    // labelled from 1, as in the file.
    ASSERT_EQ(replayed.frames.size(), recorded.frames.size());
    for (size_t i = 0; i < recorded.frames.size(); ++i) ExpectSameInput(replayed.frames[i], recorded.frames[i], i + 1);
    EXPECT_EQ(replayed.screens, recorded.screens);
    EXPECT_EQ(replayed.screens.back(), glm::ivec2(720, 1920));
    EXPECT_EQ(replayed.draws, recorded.draws);
    // Draws happen on frames 7, 14, 21, 28 and 35 of the 41.
    EXPECT_EQ(replayed.draws.size(), 5u);
    EXPECT_EQ(replayed.frameTimes, recorded.frameTimes);
}

TEST_F(RecordAndReplay, TouchesAreKeptAsFractionsOfTheScreen) {
    Record();
    std::ifstream in(path);
    std::string header, firstTouch;
    std::getline(in, header);
    std::getline(in, firstTouch);
    EXPECT_NE(header.find("\"screen\":[1080,1920]"), std::string::npos) << header;
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // prefix test. The tap at x = 100.3 is stored as 100.3 / 1080 ≈ 0.0928, so the screen size in
    // the header is needed to get pixels back.
    EXPECT_EQ(firstTouch.rfind("{\"frame\":1,\"touch\":0,\"phase\":\"began\",\"x\":0.0928", 0), 0u) << firstTouch;
}

TEST_F(RecordAndReplay, ARecordingEndsWithItsLastFrame) {
    Record();
    std::ifstream in(path);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    // The 40 frames of the loop plus the one that sees the quit make 41.
    EXPECT_EQ(last, "{\"frame\":41,\"end\":true}");
}

TEST_F(RecordAndReplay, AReplayStartsFromTheRecordedPreferences) {
    {
        engine::World world(test::ContentOptions("content"));
        // Set before recording starts, so they belong to the session's starting state and not to
        // its input.
        world.Prefs().SetInt("Coins", 7);
        world.Prefs().SetFloat("Volume", 0.25f);
        world.Prefs().SetString("Name", "Ada");
        ASSERT_TRUE(world.Get<engine::ReplaySystem>()->Record(path, 0));
        // The block ends after these frames, so the recording world is gone before its file is
        // loaded.
        world.RunFrames(3);
    }
    std::string error;
    auto recording = engine::LoadRecording(path, error);
    ASSERT_TRUE(recording) << error;
    engine::World world(engine::ReplayOptions(recording->start, test::ContentOptions("content")));
    ASSERT_TRUE(world.Get<engine::ReplaySystem>()->Replay(std::move(*recording)));
    // Each fallback differs from the stored value, so a preference that was not carried over fails
    // the check. No frame has run yet: the values are there from the start.
    EXPECT_EQ(world.Prefs().GetInt("Coins", 0), 7);
    EXPECT_EQ(world.Prefs().GetFloat("Volume", 0.0f), 0.25f);
    EXPECT_EQ(world.Prefs().GetString("Name", ""), "Ada");
}

// The mouse side of input, which touches alone don't imply: hovering, the right button, a held
// key. Fed to the recorder directly, as a window's backend would leave it.
TEST(InputRecorder, KeepsWhatTheTouchesDoNotImply) {
    engine::test::TempFolder folder;
    std::vector<InputState> states(5);
    states[0].mousePosition = {10.5f, 20.25f};
    states[0].axisMouseX = 0.3f;
    states[1].mousePosition = {11.5f, 19.25f};
    // Index 1 is the right button. A press sets both flags: held stays on for as long as the
    // button is down, while down marks the first frame alone.
    states[1].mouseHeld[1] = states[1].mouseDown[1] = true;
    states[1].keyHeld[int(Key::LeftShift)] = states[1].keyDown[int(Key::LeftShift)] = true;
    states[2] = states[1];
    // Clears the first-frame flags but leaves button and key held, as on the second frame of a
    // long press.
    states[2].mouseDown[1] = states[2].keyDown[int(Key::LeftShift)] = false;
    states[2].touches = {Touch{0, {300, 400}, {0, 0}, TouchPhase::Began}, Touch{1, {500, 400}, {0, 0}, TouchPhase::Began}};
    states[3] = states[2];
    states[3].mouseHeld[1] = false;
    // The release frame: no longer held, with up set for this one frame. Both fingers lift as
    // well, having moved 10 pixels apart in opposite directions.
    states[3].mouseUp[1] = true;
    states[3].touches = {Touch{0, {290, 400}, {-10, 0}, TouchPhase::Ended}, Touch{1, {510, 400}, {10, 0}, TouchPhase::Ended}};
    // Built from an empty state, so the touches and the up flag are gone. The pointer has to be
    // copied over, or it would seem to jump to the corner.
    states[4].mousePosition = states[3].mousePosition;
    states[4].keyHeld[int(Key::LeftShift)] = true;

    engine::SessionStart start;
    std::string error;
    auto recorder = engine::InputRecorder::Open(folder.File("r.jsonl"), start, error);
    ASSERT_TRUE(recorder) << error;
    for (size_t i = 0; i < states.size(); ++i) {
        // Frames count from 1 and each is captured before it is ended. Passing the starting screen
        // and frame time throughout leaves input as the one thing that changes.
        recorder->Capture(i + 1, states[i], start.screen, false);
        ASSERT_TRUE(recorder->EndFrame(i + 1, start.frameTime));
    }
    // Given the number of the last frame, and called before loading so that the file is complete.
    recorder->Close(states.size());

    auto recording = engine::LoadRecording(folder.File("r.jsonl"), error);
    ASSERT_TRUE(recording) << error;
    engine::InputReplayer replayer(std::move(*recording));
    // Asks for the frames in order, from 1 up, as a running game would.
    for (size_t i = 0; i < states.size(); ++i) ExpectSameInput(replayer.InputFor(i + 1), states[i], i + 1);
}

}  // namespace
