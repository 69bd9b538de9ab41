// Recorded and scripted sessions, through the player binary as a person or CI would run it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "RunHideout.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempFolder.h"

namespace {

using test::RunHideout;
using test::StateHashIn;

// Ends in a slash, so a file name can be appended directly.
const std::string kReplayData = std::string(HIDEOUT_TEST_DATA) + "/replay/";

// Drawing in a window: Mesa's leaks can't be told apart from ours (see NoLeakCheck.cpp).
const std::vector<std::string> kWindowEnv = {"SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0"};

// Gives each test its own temporary folder, which holds the recording and the data folders, so no
// test sees progress stored by another.
class Replay : public testing::Test {
protected:
    // A bot session of level 1 from a fresh data folder, recorded; its state hash.
    std::string RecordBotSession() {
        // The data folder "recorded" is new at this point, so the session starts without stored
        // progress. RefusesADataFolderThatHoldsOtherProgress later uses the same folder as one
        // that is no longer empty.
        const auto run = RunHideout({"--headless", "--data-dir", folder.File("recorded"), "--autoplay", "1", "--record",
                                     recording});
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("level 1 GenericLevel complete"), std::string::npos) << run.out;
        return StateHashIn(run);
    }

    // Must stay declared before the recording path: members are initialised in declaration order,
    // and the path is made from the folder.
    engine::test::TempFolder folder;
    const std::string recording = folder.File("bot.jsonl");
};

TEST_F(Replay, ABotSessionReplaysToTheSameStateHeadlessAndInAWindow) {
    const std::string recorded = RecordBotSession();
    // StateHashIn returns an empty string when no hash was printed, and two empty strings would
    // compare equal. The length check rules that out before the comparisons below.
    ASSERT_EQ(recorded.size(), 16u);
    // Replayed twice, to show that one replay leaves nothing behind that changes the next.
    for (int i = 0; i < 2; ++i) {
        const auto replay = RunHideout({"--headless", "--replay", recording});
        EXPECT_EQ(replay.exitCode, 0) << replay.err;
        EXPECT_EQ(StateHashIn(replay), recorded);
    }
    // The same recording without --headless: drawing must not influence the state of the game.
    const auto windowed = RunHideout({"--replay", recording}, kWindowEnv);
    EXPECT_EQ(windowed.exitCode, 0) << windowed.err;
    EXPECT_EQ(StateHashIn(windowed), recorded);
}

// The replay has to store progress as the recorded session did: one level completed and the 10
// cash it paid.
TEST_F(Replay, ReplaysIntoAnEmptyDataFolderAndLeavesTheRecordedProgressThere) {
    RecordBotSession();
    const auto replay = RunHideout({"--headless", "--replay", recording, "--data-dir", folder.File("replayed")});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    engine::PrefStore prefs(folder.File("replayed/prefs.sqlite"));
    EXPECT_EQ(prefs.GetInt("LevelCompleted", 0), 1);
    EXPECT_EQ(prefs.GetInt("PlayerCash", 0), 10);
}

TEST_F(Replay, RefusesADataFolderThatHoldsOtherProgress) {
    RecordBotSession();
    // The recorded data folder now holds the consent, the won level and the ad ids the session stored: the
    // session would go otherwise from it. The first difference by key is named.
    const auto replay = RunHideout({"--headless", "--replay", recording, "--data-dir", folder.File("recorded")});
    // The message is searched for, not compared whole, but the key and its value are part of the
    // text: the first differing key has to stay this one.
    EXPECT_EQ(replay.exitCode, 1);
    EXPECT_NE(replay.err.find("holds other preferences than the recording began with: AndriodAppId is "
                              "\"sim-android-app-hideout\" (the recording began without it)"),
              std::string::npos)
        << replay.err;
}

// Makes a recording that no longer fits the game by removing its seed, then expects the replay to
// stop with exit code 1 and name the frame where the two part.
TEST_F(Replay, SaysWhereTheGameDrewOtherRandomNumbersThanRecorded) {
    RecordBotSession();
    std::ifstream in(recording);
    std::ofstream out(folder.File("seedless.jsonl"));
    // Drops each line that contains "seed" in quotes and copies the others unchanged.
    for (std::string line; std::getline(in, line);)
        if (line.find("\"seed\"") == std::string::npos) out << line << '\n';
    // Closing flushes the stream; otherwise the player process could read a file that is still cut
    // short.
    out.close();
    const auto replay = RunHideout({"--headless", "--replay", folder.File("seedless.jsonl")});
    EXPECT_EQ(replay.exitCode, 1);
    EXPECT_NE(replay.err.find("the replay went another way than the recorded session: frame "), std::string::npos)
        << replay.err;
    EXPECT_NE(replay.err.find("draws a random number after the last one the recording has"), std::string::npos);
}

TEST(Record, AFileThatCannotBeWrittenStopsThePlayer) {
    engine::test::TempFolder folder;
    // Nothing here creates the folder "missing", so the recording can't be opened for writing.
    const std::string path = folder.File("missing/session.jsonl");
    const auto run = RunHideout({"--headless", "--record", path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "error: recording " + path + ": cannot be written\n");
}

TEST(InputScript, AHandWrittenScriptCompletesLevelOne) {
    engine::test::TempFolder folder;
    // The script's taps are written in advance, so the seed is fixed to give each run the same
    // random numbers. The temporary folder itself is the data folder here, which is why
    // prefs.sqlite is read from its root below.
    const auto run = RunHideout({"--headless", "--seed", "2315", "--data-dir", folder.Path(), "--input",
                                 kReplayData + "level1.input", "--seconds", "120"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(StateHashIn(run).size(), 16u);
    engine::PrefStore prefs(folder.File("prefs.sqlite"));
    EXPECT_EQ(prefs.GetInt("LevelCompleted", 0), 1);
    EXPECT_EQ(prefs.GetInt("PlayerCash", 0), 10);
}

TEST(InputScript, AScriptThatIsNotDoneInTimeSaysWhereItWaits) {
    const auto run = RunHideout({"--headless", "--input", kReplayData + "level1.input", "--seconds", "2"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("the input script was not done after 2 s of game time, at " + kReplayData +
                           "level1.input:7: at 5 tap 0.50 0.229"),
              std::string::npos)
        << run.err;
}

// A file that stops the player before it starts: one line naming the file and the line.
struct BadFile {
    // The option that takes the file, the file's name in the replay test data, and the message,
    // which starts with the line number: "4: not a JSON object" follows the path and a colon.
    const char* option;
    const char* file;
    const char* message;
};

class BadFiles : public testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, StopWithTheFileAndLineNumber) {
    const BadFile& bad = GetParam();
    const auto run = RunHideout({"--headless", bad.option, kReplayData + bad.file});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "hideout: " + kReplayData + bad.file + ":" + bad.message + "\n");
    // An empty result means no state hash was printed, so the player stopped without reporting a
    // session.
    EXPECT_EQ(StateHashIn(run), "");
}

// The rows pair each reader with its own mistakes: broken JSON, frames that go backwards, an
// unknown key or a foreign first line for --replay, and an unknown state or malformed tap for
// --input. Messages that list the accepted names have to be updated here when a key or state is
// added.
INSTANTIATE_TEST_SUITE_P(
    Replay, BadFiles,
    testing::Values(BadFile{"--replay", "corrupt.jsonl", "4: not a JSON object"},
                    BadFile{"--replay", "backwards.jsonl", "4: frame 3 comes after frame 9"},
                    BadFile{"--replay", "unknown_key.jsonl",
                            "3: \"key\" must be one of Escape, Space, Return, Backspace, Left, Right, Up, Down, "
                            "LeftShift, LeftControl, F1, F2, not \"Tab\""},
                    BadFile{"--replay", "not_a_recording.jsonl", "1: not a hideout recording (the first line names none)"},
                    BadFile{"--input", "unknown_state.input",
                            "3: wait-state takes one of LevelLoading, InitLevel, LevelObjective, GameStart, GamePaused, "
                            "Revive, LevelComplete, LevelFailed, not \"GameStarted\""},
                    BadFile{"--input", "bad_tap.input",
                            "2: tap takes X Y: fractions of the screen (0 to 1) from its bottom-left corner"}));

}  // namespace
