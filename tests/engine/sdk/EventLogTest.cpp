/*
 * Checks a log that keeps each event as one line of JSON, both in memory and in a file in the data
 * folder. The log is reached through static functions, and creating a World starts it empty, so
 * each test makes its World before it appends anything. Most tests compare the lines in memory
 * with those read back from disk. The others cover a folder or disk that refuses the write, the
 * change to a new file once the size limit is reached, and the trimming of the lines held in
 * memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/sdk/EventLog.h"
#include "engine/storage/FileSizeCap.h"

namespace {

namespace fs = std::filesystem;
using engine::EventLog;

// The default argument is worked out anew at each call, so it follows the current file path. A
// file that cannot be opened gives an empty list, not an error.
std::vector<std::string> FileLines(const std::string& path = EventLog::FilePath()) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(EventLog, AppendsOneJsonLinePerEventToTheDataFolderAndKeepsThem) {
    engine::World world;
    EXPECT_TRUE(EventLog::Writable());
    // Moves game time to 0.5 s before the first event, which the time check below relies on.
    world.RunSeconds(0.5f);
    EventLog::Append("social", "LevelStarted", {{"level", 3}});
    EventLog::Append("event", "LevelEnded", {{"EventLevelCompleted", std::string("3")}, {"flag", true}});
    EventLog::Append("attribution", "Impression");

    ASSERT_EQ(EventLog::Lines().size(), 3u);
    EXPECT_EQ(FileLines(), EventLog::Lines());
    const auto first = nlohmann::json::parse(EventLog::Lines()[0]);
    EXPECT_EQ(first["sdk"], "social");
    EXPECT_EQ(first["event"], "LevelStarted");
    EXPECT_EQ(first["params"]["level"], 3) << "an integer stays a number";
    EXPECT_NEAR(first["time"].get<double>(), 0.5, 1e-3);
    const auto second = nlohmann::json::parse(EventLog::Lines()[1]);
    EXPECT_EQ(second["params"]["EventLevelCompleted"], "3");
    EXPECT_EQ(second["params"]["flag"], true);
    EXPECT_TRUE(nlohmann::json::parse(EventLog::Lines()[2])["params"].empty());
}

TEST(EventLog, EachWorldStartsWithAnEmptyLog) {
    {
        engine::World world;
        EventLog::Append("social", "LevelStarted", {{"level", 1}});
    }
    engine::World world;
    EXPECT_TRUE(EventLog::Lines().empty());
    EXPECT_TRUE(FileLines().empty());
}

TEST(EventLog, AnUnwritableFolderKeepsTheEventsInMemoryWithOneError) {
    engine::WorldOptions options;
    // Folders cannot be created under /proc, so opening the file there fails.
    options.dataDir = "/proc/no-such-folder";
    engine::World world(options);
    // Counted after the world is built, so the check below measures only what is added from here
    // on: one error for two events.
    const size_t errors = engine::LogCapture::Count("cannot append events");
    EXPECT_FALSE(EventLog::Writable());
    EventLog::Append("social", "A");
    EventLog::Append("social", "B");
    EXPECT_EQ(EventLog::Lines().size(), 2u);
    EXPECT_EQ(engine::LogCapture::Count("cannot append events"), errors + 1);
    EXPECT_EQ(EventLog::UnsavedSummary(), EventLog::FilePath() + ": 2 events not written");
}

TEST(EventLog, LinesTheDiskDidNotTakeAreWrittenWholeWithTheNextEvent) {
    engine::World world;
    EventLog::Append("social", "A");
    const uintmax_t size = fs::file_size(EventLog::FilePath());
    {
        // Lets the file grow by 10 bytes, less than a whole line, so the write of B stops partway.
        // The unchanged size shows that the partial line is taken back out.
        const engine::test::FileSizeCap cap(size + 10);  // room for part of a line only
        EventLog::Append("social", "B", {{"level", 2}});
        EventLog::Append("social", "C");
        EXPECT_EQ(fs::file_size(EventLog::FilePath()), size) << "no half line is left behind";
        EXPECT_EQ(engine::LogCapture::Count("cannot append events"), 1u);
        EXPECT_EQ(EventLog::UnsavedSummary(), EventLog::FilePath() + ": 2 events not written");
    }
    // The cap is gone by now, so this append first writes the waiting B and C and then D, which
    // keeps the file in the same order as memory.
    EventLog::Append("social", "D");
    ASSERT_EQ(EventLog::Lines().size(), 4u);
    EXPECT_EQ(FileLines(), EventLog::Lines());
    EXPECT_EQ(EventLog::UnsavedSummary(), "");
}

TEST(EventLog, FileStartsAfreshPastOneMebibyteKeepingThePreviousOne) {
    engine::World world;
    const std::string padding(10000, 'x');
    // 300 lines of more than 10,000 bytes come to about 3 MB. A file of 1,048,576 bytes holds at
    // most 104 of them, so two files cannot hold all 300 and the oldest lines must be gone.
    for (int i = 0; i < 300; ++i) EventLog::Append("event", "Padded", {{"i", i}, {"padding", padding}});

    const std::string path = EventLog::FilePath();
    EXPECT_LE(fs::file_size(path), 1u << 20);
    EXPECT_LE(fs::file_size(path + ".1"), 1u << 20);
    std::vector<std::string> onDisk = FileLines(path + ".1");
    ASSERT_FALSE(onDisk.empty());
    const std::vector<std::string> current = FileLines(path);
    ASSERT_FALSE(current.empty());
    onDisk.insert(onDisk.end(), current.begin(), current.end());
    // The newest events, whole and in order; the older ones went with the earlier file.
    const std::vector<std::string>& all = EventLog::Lines();
    ASSERT_EQ(all.size(), 300u);
    ASSERT_LT(onDisk.size(), all.size());
    // Joined with the previous file first, the lines on disk must equal the end of the list in
    // memory, which shows that none was lost or split at the change of file.
    EXPECT_TRUE(std::equal(onDisk.begin(), onDisk.end(), all.end() - std::ptrdiff_t(onDisk.size())));
}

TEST(EventLog, MemoryKeepsOnlyTheNewestLinesOfALongSession) {
    engine::World world;
    for (int level = 0; level < 10000; ++level) EventLog::Append("progression", "Complete", {{"level", level}});
    const std::vector<std::string>& kept = EventLog::Lines();
    EXPECT_GE(kept.size(), 1000u);
    EXPECT_LE(kept.size(), 2000u);
    const int first = nlohmann::json::parse(kept.front())["params"]["level"];
    for (size_t i = 0; i < kept.size(); ++i)
        ASSERT_EQ(nlohmann::json::parse(kept[i])["params"]["level"], first + int(i)) << "newest, in order";
    // The last level is 9999, so the first number plus the count must be 10000; with the loop
    // above this proves that only the oldest lines were dropped.
    EXPECT_EQ(first + int(kept.size()), 10000);
    EXPECT_EQ(FileLines().size(), 10000u) << "the file keeps them all";
}
