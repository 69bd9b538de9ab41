/*
 * Checks how behaviours run work over several frames: coroutine routines, delayed calls by
 * operation name, and messages sent to an object. The tests drive a World by hand with Frame,
 * RunFrames or RunSeconds, so the frame a routine should resume in is known in advance. Routines
 * write what they saw into strings, vectors or counters, and the test compares these once the
 * frames have run. The last test builds a new World per case, with a chosen frame length, to pin
 * down how many frames a wait takes.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/Recorder.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

using engine::Behaviour;
using engine::Routine;
using engine::RoutineId;
using engine::World;

namespace {

// Notes the frame phase a routine resumes in: 'U' after Update, 'L' after LateUpdate.
struct PhaseProbe : engine::Behaviour {
    // Holds the last callback that ran and is not reset between frames, so a routine started
    // between two frames still sees 'L' from the earlier one.
    char phase = '-';
    std::vector<std::string> seen;
    void Update() override { phase = 'U'; }
    void LateUpdate() override { phase = 'L'; }
    void FixedUpdate() override { phase = 'F'; }
    void Mark(const std::string& what) {
        seen.push_back(what + "@" + std::to_string(engine::Time::frameCount) + phase);
    }
    // Goes through the four waits one after the other, so each mark shows where the wait before it
    // ended. A change in where one wait resumes can shift every later mark.
    Routine Waits() {
        Mark("start");
        co_await engine::NextFrame{};
        Mark("next");
        co_await engine::EndOfFrame{};
        Mark("end");
        co_await engine::NextFixedStep{};
        Mark("fixed");
        co_await engine::WaitSeconds{0.1f};
        Mark("seconds");
    }
};

class Routines : public testing::Test {
protected:
    // Must stay above probe: members are initialised in the order they are declared, and the
    // initialiser of probe already uses the world.
    World world;
    PhaseProbe* probe = world.CreateObject("p")->AddComponent<PhaseProbe>();
};

TEST_F(Routines, EachWaitResumesAtItsPointOfTheFrame) {
    world.Frame();  // frame 1
    probe->StartRoutine(probe->Waits());
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"start@1L"})) << "runs at once to its first wait";
    // Twelve more frames end at frame 13, past frame 9 where the last mark is due.
    world.RunFrames(12);
    ASSERT_EQ(probe->seen.size(), 5u);
    EXPECT_EQ(probe->seen[1], "next@2U") << "after the next frame's Update";
    EXPECT_EQ(probe->seen[2], "end@2L") << "after rendering, same frame";
    EXPECT_EQ(probe->seen[3].substr(0, 8), "fixed@3F") << "after a physics step";
    // 0.1 s of game time after frame 3 (t = 0.05): the first frame at or past t = 0.15
    EXPECT_EQ(probe->seen[4], "seconds@9U");
}

// The expected counts rest on Counting adding one hit as it starts and one in each frame after: 1
// at once, then 1 + 3 = 4 after three frames.
TEST_F(Routines, StopOnDeactivationAndDestructionButNotOnDisable) {
    auto* r = world.CreateObject("r")->AddComponent<test::Recorder>();
    r->StartRoutine(r->Counting());
    EXPECT_EQ(r->hits, 1);
    r->SetEnabled(false);
    world.RunFrames(3);
    EXPECT_EQ(r->hits, 4) << "disabling the behaviour does not stop its routines";
    r->gameObject().SetActive(false);
    world.RunFrames(3);
    EXPECT_EQ(r->hits, 4) << "deactivation stops them";
    r->gameObject().SetActive(true);
    world.RunFrames(3);
    EXPECT_EQ(r->hits, 4) << "and they do not come back";
    r->StartRoutine(r->Counting());
    world.Destroy(&r->gameObject());
    // The frame lets the destruction take effect. The routine started just before would still be
    // counted here if it outlived its owner.
    world.Frame();
    EXPECT_EQ(world.Routines().Count(), 0u);
}

struct Notes : engine::Behaviour {
    std::vector<std::string> lines;
};

// Sets off an effect that runs on another owner and plays on after this object is gone.
struct Fuse : engine::Behaviour {
    int sparks = 3;

    // Static and given everything by value: it must not touch the fuse, which it outlives.
    static Routine Burn(int sparks, glm::vec3 at, engine::Ref<Fuse> fuse, engine::Ref<Notes> out) {
        // The first pass runs inside StartRoutine, up to the first wait. Both references are
        // tested again on every pass, because either object may be destroyed while the routine is
        // suspended.
        for (int i = 0; i < sparks; ++i) {
            if (out) out->lines.push_back(fuse ? "spark" : "spark, fuse gone");
            co_await engine::NextFrame{};
        }
        if (out) out->lines.push_back("bang at " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)));
    }
    // The position is read here, while the fuse still exists, and copied into the routine. The
    // runner owns the routine, so destroying the fuse's object does not stop it.
    RoutineId SetOff(Behaviour& runner, Notes& out) {
        return runner.StartRoutine(Burn(sparks, transform().position(), this, &out));
    }
};

TEST_F(Routines, AStaticMemberRoutineOnAnotherOwnerOutlivesItsDefiningObject) {
    auto* fuse = world.CreateObject("fuse")->AddComponent<Fuse>();
    fuse->transform().SetPosition({4.0f, 2.0f, 0.0f});
    auto* runner = world.CreateObject("handler")->AddComponent<test::Quiet>();
    auto* notes = world.CreateObject("notes")->AddComponent<Notes>();
    // The reference turns empty once its object is destroyed, which the plain pointer cannot show.
    const engine::Ref<Fuse> fuseLeft = fuse;
    const RoutineId burn = fuse->SetOff(*runner, *notes);
    world.Destroy(&fuse->gameObject());
    // The second spark falls in this frame and still finds the fuse, as the destruction only lands
    // later in the frame. The third spark comes in the next frame and finds it gone, and the bang
    // follows one frame later.
    world.Frame();
    ASSERT_FALSE(fuseLeft);
    world.RunFrames(4);
    EXPECT_EQ(notes->lines, (std::vector<std::string>{"spark", "spark", "spark, fuse gone", "bang at 4,2"}));
    EXPECT_FALSE(world.Routines().IsRunning(burn));
}

TEST_F(Routines, StopRoutineAndNestedRoutines) {
    std::vector<int> order;
    auto child = [](std::vector<int>& o) -> Routine {
        o.push_back(1);
        co_await engine::NextFrame{};
        o.push_back(2);
    };
    // The capture lives in the lambda object and not in the coroutine, so both lambdas have to
    // stay in scope until the routine has finished.
    auto parent = [&child](std::vector<int>& o) -> Routine {
        o.push_back(0);
        co_await child(o);
        o.push_back(3);
    };
    // Starting the parent runs straight into the child, giving 0 and 1 before any frame. The child
    // resumes after its wait with 2, and only when it has ended does the parent go on to 3.
    probe->StartRoutine(parent(order));
    world.RunFrames(3);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));

    auto* r = world.CreateObject("r")->AddComponent<test::Recorder>();
    auto id = r->StartRoutine(r->Counting());
    r->StopRoutine(id);
    world.RunFrames(3);
    // The one hit was made inside StartRoutine, before the stop; without the stop three frames
    // would have brought it to 4.
    EXPECT_EQ(r->hits, 1);
}

TEST_F(Routines, ARoutineMayStopItself) {
    auto body = [](PhaseProbe& p) -> Routine {
        p.Mark("a");
        co_await engine::NextFrame{};
        // The call stops the very routine that is making it. The body still runs on to its next
        // wait, but is not resumed from there, so the second mark is never made.
        p.StopAllRoutines();
        co_await engine::NextFrame{};
        p.Mark("never");
    };
    probe->StartRoutine(body(*probe));
    world.RunFrames(4);
    EXPECT_EQ(probe->seen.size(), 1u);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(Routines, InvokeByNameAndCancel) {
    auto* r = world.CreateObject("r")->AddComponent<test::Recorder>();
    r->Invoke("Hit", 0.5f);
    EXPECT_TRUE(r->IsInvoking("Hit"));
    // Checks just before and just after the due time of 0.5 s: no hit at 0.45 s, one at 0.55 s.
    world.RunSeconds(0.45f);
    EXPECT_EQ(r->hits, 0);
    world.RunSeconds(0.1f);
    EXPECT_EQ(r->hits, 1);
    EXPECT_FALSE(r->IsInvoking("Hit"));

    // The first number is the delay before the first call, the second the gap between calls.
    // Within 0.55 s the calls fall at 0.1, 0.2, 0.3, 0.4 and 0.5 s, five in all; stopping halfway
    // between two calls keeps rounding from changing the count.
    r->InvokeRepeating("Hit", 0.1f, 0.1f);
    world.RunSeconds(0.55f);
    EXPECT_EQ(r->hits, 1 + 5);
    r->CancelInvoke();
    world.RunSeconds(1.0f);
    EXPECT_EQ(r->hits, 6);

    r->Invoke("Counting", 0.0f);  // an operation returning a routine starts it
    world.RunFrames(3);
    EXPECT_GT(r->hits, 6);

    // No frame runs before the check, so the unknown name is reported by Invoke itself and not
    // when the delay ends.
    r->Invoke("NoSuchOperation", 0.1f);
    EXPECT_TRUE(engine::LogCapture::Contains("Invoke: Recorder has no operation NoSuchOperation"));
}

TEST_F(Routines, SendMessageReachesEveryBehaviourWithTheOperation) {
    auto* o = world.CreateObject("o");
    auto* a = o->AddComponent<test::Recorder>();
    auto* b = o->AddComponent<test::Recorder>();
    o->AddComponent<test::Quiet>();
    o->SendMessage("TakeFloat", 2.5f);
    EXPECT_EQ(a->lastFloat, 2.5f);
    EXPECT_EQ(b->lastFloat, 2.5f);
    o->SendMessage("TakeFloat", 3);  // an int argument converts
    EXPECT_EQ(a->lastFloat, 3.0f);
    // Clears earlier lines so that the match below can only come from the next message.
    engine::LogCapture::Clear();
    o->SendMessage("Nobody");
    EXPECT_TRUE(engine::LogCapture::Contains("SendMessage Nobody has no receiver on o"));
}

}  // namespace

namespace {

// Starts one wait from the chosen point of the frame, once the world has run a few frames, and
// notes the frames it began and resumed in.
struct WaitFromFrame : engine::Behaviour {
    enum class From { FixedUpdate, Update, LateUpdate } from = From::Update;
    float seconds = -1.0f;  // below 0: the next frame
    // While began is 0 the wait has not started. A wait that never ends leaves resumed at 0, and
    // the unsigned difference of the two then wraps round to a huge number that matches no case.
    uint64_t began = 0, resumed = 0;

    // One awaiting routine per kind of wait: clang 14 for the browser crashes on two awaits in
    // the branches of one if.
    Routine WaitNextFrame() {
        began = engine::Time::frameCount;
        co_await engine::NextFrame{};
        resumed = engine::Time::frameCount;
    }
    Routine WaitTimed() {
        began = engine::Time::frameCount;
        co_await engine::WaitSeconds{seconds};
        resumed = engine::Time::frameCount;
    }
    // Called from all three callbacks but acts only in the chosen one. The routine sets began
    // before its first wait, so it is already non-zero when StartRoutine returns, and a second
    // fixed step in the same frame starts nothing.
    void StartOnce(From here) {
        if (here == from && began == 0 && engine::Time::frameCount >= 3)
            StartRoutine(seconds < 0.0f ? WaitNextFrame() : WaitTimed());
    }
    void FixedUpdate() override { StartOnce(From::FixedUpdate); }
    void Update() override { StartOnce(From::Update); }
    void LateUpdate() override { StartOnce(From::LateUpdate); }
};

}  // namespace

TEST(RoutineWaits, BegunInsideAFrameResumeInTheFrameTheyAreDue) {
    using From = WaitFromFrame::From;
    struct Case {
        const char* name;
        From from;
        float seconds;
        float frameTime;
        uint64_t frames;  // from the frame it began in to the one it resumes in
    };
    // A frame of 0.0625 s adds up exactly, so a timed wait comes due on the dot of a frame.
    const Case cases[] = {
        {"next frame from Update", From::Update, -1.0f, 1.0f / 60.0f, 1},
        {"next frame from FixedUpdate", From::FixedUpdate, -1.0f, 1.0f / 60.0f, 1},
        {"next frame from LateUpdate", From::LateUpdate, -1.0f, 1.0f / 60.0f, 1},
        {"0.0625 s from Update", From::Update, 0.0625f, 0.0625f, 1},
        {"0.125 s from Update", From::Update, 0.125f, 0.0625f, 2},
        {"0.125 s from LateUpdate", From::LateUpdate, 0.125f, 0.0625f, 2},
        {"0 s from Update", From::Update, 0.0f, 0.0625f, 1},
    };
    // With frames of 0.0625 s, a wait of 0.125 s takes 0.125 / 0.0625 = 2 frames. A wait of 0 s
    // still gives up the current frame and takes 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::WorldOptions options;
        options.fixedFrameTime = c.frameTime;
        World world(options);
        world.Frame();
        auto* probe = world.CreateObject("waits")->AddComponent<WaitFromFrame>();
        probe->from = c.from;
        probe->seconds = c.seconds;
        // Runs frames 2 to 11, which leaves room to start at frame 3 or soon after and still
        // finish the longest wait of two frames.
        world.RunFrames(10);
        ASSERT_GE(probe->began, 3u);
        EXPECT_EQ(probe->resumed - probe->began, c.frames);
    }
}
