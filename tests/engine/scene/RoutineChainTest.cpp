/*
 * Checks routines that await other routines: that a whole chain stops together, and that an
 * awaiting routine goes on at the right moment. The first half runs each chain depth against each
 * way of stopping, and counts steps and live coroutine frames outside the owner. The second half
 * notes every step with its frame number and phase, and compares the exact order. Both rely on a
 * routine running at once, up to its first wait, when it is started or awaited.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Recorder.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

using engine::Behaviour;
using engine::Routine;
using engine::RoutineId;
using engine::World;

namespace {

// Outside the owner, which some cases destroy.
struct ChainCounts {
    int steps = 0;    // by the innermost routine, once a frame
    int resumed = 0;  // awaiting routines that went on
    int frames = 0;   // coroutine frames alive
};

// Lives inside a coroutine's frame, so its destructor runs when the routine ends or when its
// suspended frame is destroyed. A count that stays above zero therefore means a leaked frame.
struct FrameAlive {
    int& frames;
    explicit FrameAlive(int& n) : frames(n) { ++frames; }
    ~FrameAlive() { --frames; }
};

// Keeps a reference to the counts, not a copy, so they must outlive the routine.
Routine Ticks(ChainCounts& counts) {
    const FrameAlive alive(counts.frames);
    for (;;) {
        ++counts.steps;
        co_await engine::NextFrame{};
    }
}

// Declared ahead because Awaits and Chain call each other. Chain is a plain function that picks a
// routine, so it adds no coroutine frame of its own.
Routine Chain(ChainCounts& counts, int depth);

Routine Awaits(ChainCounts& counts, int depth) {
    const FrameAlive alive(counts.frames);
    co_await Chain(counts, depth - 1);
    // Reached only if the awaited routine ends. The innermost one never does, so any count here
    // means that stopping a chain woke its waiting part.
    ++counts.resumed;
}

// `depth` routines each awaiting the next, down to one that steps once a frame for ever.
Routine Chain(ChainCounts& counts, int depth) { return depth == 0 ? Ticks(counts) : Awaits(counts, depth); }

struct ChainStop {
    const char* name;
    void (*stop)(World&, Behaviour& owner, RoutineId chain);
    int lateSteps;  // steps still due before the stop takes effect
};

// GoogleTest finds this by its name and uses it when it prints a parameter; without it the struct
// would be shown as raw bytes.
void PrintTo(const ChainStop& how, std::ostream* out) { *out << how.name; }

// The lambdas capture nothing, so they convert to the plain function pointer in ChainStop. Those
// that ignore the id must still end the chain, as it belongs to the owner.
const ChainStop kChainStops[] = {
    {"StopRoutine", [](World&, Behaviour& owner, RoutineId chain) { owner.StopRoutine(chain); }, 0},
    {"StopAllRoutines", [](World&, Behaviour& owner, RoutineId) { owner.StopAllRoutines(); }, 0},
    {"ObjectDeactivated", [](World&, Behaviour& owner, RoutineId) { owner.gameObject().SetActive(false); }, 0},
    // Destruction happens at the end of the frame, after that frame's routine steps.
    {"OwnerDestroyed", [](World& world, Behaviour& owner, RoutineId) { world.Destroy(&owner); }, 1},
    {"ObjectDestroyed", [](World& world, Behaviour& owner, RoutineId) { world.Destroy(&owner.gameObject()); }, 1},
};

class RoutineChains : public testing::TestWithParam<std::tuple<int, ChainStop>> {
protected:
    World world;
    ChainCounts counts;
};

TEST_P(RoutineChains, StopTogether) {
    const auto& [depth, how] = GetParam();
    auto* owner = world.CreateObject("owner")->AddComponent<test::Quiet>();
    const RoutineId chain = owner->StartRoutine(Chain(counts, depth));
    // For depth 2 that is two awaiting routines and the stepping one, 3 frames in all.
    EXPECT_EQ(counts.frames, depth + 1) << "each awaited routine runs at once up to its first wait";
    world.RunFrames(3);
    // One step on starting and one in each of three frames. After the stop the total stays at 4,
    // or reaches 5 where destruction lets one more frame's step through.
    ASSERT_EQ(counts.steps, 4);

    how.stop(world, *owner, chain);
    world.RunFrames(5);
    EXPECT_EQ(counts.steps, 4 + how.lateSteps) << "a routine of the stopped chain stepped on";
    EXPECT_EQ(counts.resumed, 0);
    EXPECT_EQ(counts.frames, 0) << "every frame of the chain is released";
    EXPECT_EQ(world.Routines().Count(), 0u);
    EXPECT_FALSE(world.Routines().IsRunning(chain));
}

std::string ChainCaseName(const testing::TestParamInfo<RoutineChains::ParamType>& info) {
    // Indexed by depth, so a depth above 2 in the list below needs another name here. Test names
    // must be unique and made of letters, digits and underscores, hence the joining underscore.
    static const char* const depths[] = {"Alone", "Child", "Grandchild"};
    return std::string(depths[std::get<0>(info.param)]) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Routines, RoutineChains,
                         testing::Combine(testing::Values(0, 1, 2), testing::ValuesIn(kChainStops)), ChainCaseName);

// Notes each step with the frame and phase it ran in: 'U' after Update, 'L' after LateUpdate.
struct PhaseNotes : engine::Behaviour {
    // Keeps its value until the next callback, so a routine started between frames is marked with
    // the 'L' of the frame before.
    char phase = '-';
    std::vector<std::string> seen;
    void Update() override { phase = 'U'; }
    void LateUpdate() override { phase = 'L'; }
    void Mark(const std::string& what) {
        seen.push_back(what + "@" + std::to_string(engine::Time::frameCount) + phase);
    }
};

Routine Child(PhaseNotes& j, int frames) {
    j.Mark("child");
    // With 0 frames nothing is awaited and the routine ends in its first step, yet it is still a
    // coroutine because co_await appears in its body.
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    j.Mark("child done");
}

Routine Parent(PhaseNotes& j, int childFrames) {
    j.Mark("parent");
    co_await Child(j, childFrames);
    j.Mark("parent on");
    co_await engine::NextFrame{};
    j.Mark("parent done");
}

TEST(RoutineChain, AnAwaitingRoutineGoesOnAsSoonAsTheAwaitedOneEnds) {
    World world;
    auto* j = world.CreateObject("j")->AddComponent<PhaseNotes>();
    world.Frame();  // frame 1
    j->StartRoutine(Parent(*j, 1));
    // Frame 2 ends the child's wait after Update, and the parent goes on in that same step. Its
    // own wait then lasts until frame 3, which gives "parent done@3U".
    world.RunFrames(3);
    EXPECT_EQ(j->seen, (std::vector<std::string>{"parent@1L", "child@1L", "child done@2U", "parent on@2U",
                                                 "parent done@3U"}));

    j->seen.clear();
    j->StartRoutine(Parent(*j, 0));
    EXPECT_EQ(j->seen, (std::vector<std::string>{"parent@4L", "child@4L", "child done@4L", "parent on@4L"}))
        << "an awaited routine that never waits lets the awaiting one go on in the same step";
    // Lets the parent finish its last wait, so the count can show that ended routines are removed
    // and not just stopped ones.
    world.RunFrames(2);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

Routine StopsItsChain(PhaseNotes& j) {
    j.Mark("child");
    co_await engine::NextFrame{};
    // Stops the chain from within the running routine, whose frame therefore can't be destroyed on
    // the spot: the next lines still use it.
    j.StopAllRoutines();
    j.Mark("child after the stop");  // a running routine ends at its next wait
    co_await engine::NextFrame{};
    j.Mark("never");
}

Routine AwaitsOneThatStops(PhaseNotes& j) {
    co_await StopsItsChain(j);
    j.Mark("never");
}

TEST(RoutineChain, AnAwaitedRoutineMayStopItsOwnChain) {
    World world;
    auto* j = world.CreateObject("j")->AddComponent<PhaseNotes>();
    world.Frame();
    j->StartRoutine(AwaitsOneThatStops(*j));
    world.RunFrames(4);
    // Neither "never" appears: the child is cut off at its second wait, and the routine awaiting
    // it is not resumed by that.
    EXPECT_EQ(j->seen, (std::vector<std::string>{"child@1L", "child after the stop@2U"}));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

}  // namespace
