// The bot's per-level report: a CSV row for each level it completes, with the time used of the
// budget, its taps, penalties and camera moves, and how visible each object to find was.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "RunHideout.h"
#include "engine/storage/TempFolder.h"

namespace {

using test::RunHideout;
using test::StateHashIn;

// Keeps empty fields, so that a row's values line up with the header by position. An empty line
// gives no fields at all.
std::vector<std::string> Split(const std::string& line, char by) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, by);) out.push_back(field);
    // getline yields nothing after a final separator, so the last empty field is added by hand:
    // "1,2," gives "1", "2" and "".
    if (!line.empty() && line.back() == by) out.emplace_back();
    return out;
}

// The rows of the report, each as column name to value.
std::vector<std::map<std::string, std::string>> Rows(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    // A file that can't be opened leaves the header empty and the loop below without rows, which
    // the caller's check on the row count catches.
    std::getline(in, line);
    const std::vector<std::string> header = Split(line, ',');
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = Split(line, ',');
        EXPECT_EQ(fields.size(), header.size()) << line;
        std::map<std::string, std::string> row;
        // Bounded by both sizes, so a row that is too short or too long, already reported by the
        // check above, doesn't read past the end of either vector.
        for (size_t i = 0; i < header.size() && i < fields.size(); ++i) row[header[i]] = fields[i];
        rows.push_back(row);
    }
    return rows;
}

TEST(BotLevelReport, OneRowPerCompletedLevelWithItsFiguresAndTheSessionStillReplays) {
    engine::test::TempFolder folder;
    const std::string csv = folder.File("levels.csv"), recording = folder.File("report.jsonl");
    const auto run = RunHideout({"--headless", "--data-dir", folder.File("played"), "--autoplay", "2", "--levels-csv", csv,
                                 "--record", recording});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto rows = Rows(csv);
    // This has to end the test on failure, since the lines below index both rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("level"), "1");
    EXPECT_EQ(rows[0].at("scene"), "scenes/tutorial.json");
    EXPECT_EQ(rows[1].at("level"), "2");
    for (const auto& row : rows) {
        EXPECT_EQ(row.at("kind"), "GenericLevel");
        const float budget = std::stof(row.at("time_budget_s")), used = std::stof(row.at("time_used_s"));
        EXPECT_GT(budget, 0.0f);
        EXPECT_GT(used, 0.0f);
        // The share must agree with the row's own two times: 30 s used of 120 s has to read 0.25,
        // give or take 0.01.
        EXPECT_NEAR(std::stof(row.at("time_used_share")), used / budget, 0.01f);
        const int objects = std::stoi(row.at("objects"));
        EXPECT_GE(std::stoi(row.at("taps")), objects) << "one tap per object at least";
        EXPECT_EQ(row.at("penalties"), "0") << "the bot never taps fast";
        const std::vector<std::string> shares = Split(row.at("visibility"), ' ');
        const std::vector<std::string> sizes = Split(row.at("size_px"), ' ');
        // Both lists need one entry per object before the loop, which takes its index from one
        // list and reads the other with it.
        ASSERT_EQ(int(shares.size()), objects);
        ASSERT_EQ(int(sizes.size()), objects);
        for (size_t i = 0; i < shares.size(); ++i) {
            EXPECT_GT(std::stof(shares[i]), 0.0f);
            EXPECT_LE(std::stof(shares[i]), 1.0f);
            EXPECT_GE(std::stof(sizes[i]), 44.0f);
        }
        EXPECT_EQ(int(Split(row.at("names"), ';').size()), objects);
    }
    EXPECT_GT(std::stoi(rows[0].at("camera_moves")), 0) << "the tutorial's guide gestures move the camera";
    // Measuring moves the camera between frames and puts it back: nothing of it shows in play.
    const auto replay = RunHideout({"--headless", "--replay", recording});
    EXPECT_EQ(replay.exitCode, 0) << replay.err;
    // The replay gets no --levels-csv, so equal hashes show that writing the report didn't change
    // the state the session ended in.
    EXPECT_EQ(StateHashIn(replay), StateHashIn(run));
}

// Without --autoplay the flag is refused with exit code 2, and stderr has to name it.
TEST(BotLevelReport, TheReportFlagNeedsTheBot) {
    const auto run = RunHideout({"--headless", "--levels-csv", "levels.csv"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--levels-csv"), std::string::npos) << run.err;
}

}  // namespace
