// The player's options: a value it can't use stops it with one line naming the option and what
// it takes, before anything runs.
#include <gtest/gtest.h>

#include "RunHideout.h"

namespace {

using test::RunHideout;

// One command line to refuse. The text is only the middle of the message: the test puts "hideout:
// " before it and the pointer to --help after it.
struct BadOption {
    std::vector<std::string> args;
    const char* line;  // what stderr holds, the whole of it
};

class BadOptions : public testing::TestWithParam<BadOption> {};

TEST_P(BadOptions, StopWithOneLineNamingTheOption) {
    const auto run = RunHideout(GetParam().args);
    // Exit code 2 stands for a refused command line; the tests in ReplayTest.cpp expect 1 when a
    // file can't be used.
    EXPECT_EQ(run.exitCode, 2);
    // Compared whole rather than searched, so an extra line on stderr fails the test too.
    EXPECT_EQ(run.err, std::string("hideout: ") + GetParam().line + " (see hideout --help)\n");
    // Nothing on stdout means the refusal came before the game printed any result.
    EXPECT_EQ(run.out, "");
}

// The rows cover values of the wrong form or out of range, flags that need or exclude another, a
// flag without its value and a misspelt flag. "1x" must not pass as 1, and 4294967296 is one more
// than the largest 32-bit seed. In the last row the value 3 is reported along with the flag it
// followed.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadOptions,
    testing::Values(
        BadOption{{"--headless", "--seconds", "abc"}, "--seconds: expects seconds of game time, above 0, not \"abc\""},
        BadOption{{"--headless", "--seconds", "0"}, "--seconds: expects seconds of game time, above 0, not \"0\""},
        BadOption{{"--headless", "--autoplay", "1x"}, "--autoplay: expects a number of levels, 1 or more, or \"all\", not \"1x\""},
        BadOption{{"--headless", "--autoplay", "0"}, "--autoplay: expects a number of levels, 1 or more, or \"all\", not \"0\""},
        BadOption{{"--headless", "--scene", "-1"}, "--scene: expects a scene number, 0 or more, not \"-1\""},
        BadOption{{"--headless", "--scene", "two"}, "--scene: expects a scene number, 0 or more, not \"two\""},
        BadOption{{"--size", "540"}, "--size: expects WxH in pixels, each from 64 to 16384, e.g. 540x960, not \"540\""},
        BadOption{{"--screenshot", "a.png", "--frames", "1.5"}, "--frames: expects a number of frames, 1 or more, not \"1.5\""},
        BadOption{{"--headless", "--set", "=3"}, "--set: expects key=value, not \"=3\""},
        BadOption{{"--headless", "--seed", "4294967296"}, "--seed: expects a whole number from 0 to 4294967295, not \"4294967296\""},
        BadOption{{"--seconds", "3"}, "--seconds requires --headless"},
        BadOption{{"--frames", "3"}, "--frames requires --screenshot"},
        BadOption{{"--headless", "--replay", "a.jsonl", "--autoplay", "1"}, "--autoplay excludes --replay"},
        BadOption{{"--headless", "--scene"}, "--scene: 1 required N missing"},
        BadOption{{"--headless", "--sconds", "3"}, "The following arguments were not expected: 3 --sconds"}));

// The counterpart to the table above: well-formed values have to get past the same checks and
// reach the game.
TEST(CommandLine, GoodValuesRunTheGame) {
    const auto run = RunHideout({"--headless", "--seconds", "0.5", "--scene", "1", "--set", "developerMode=false"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The time is printed with six decimals, so 0.5 is looked for as 0.500000.
    EXPECT_NE(run.out.find("hideout: ran 0.500000 s of game time in scene 1"), std::string::npos) << run.out;
}

TEST(CommandLine, HelpListsTheOptionsAndExitsCleanly) {
    const auto run = RunHideout({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    // Most options are looked for together with the name of their value, so changing FILE or N in
    // the help text fails here as well.
    for (const char* option : {"--headless", "--record FILE", "--replay FILE", "--input FILE", "--seed N", "--autoplay N|all"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

}  // namespace
