#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/sdk/EventLog.h"

namespace {

std::vector<std::string> FileLines() {
    std::ifstream in(engine::Application::persistentDataPath() + "/events.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(EventLog, AppendsOneJsonLinePerEventToTheDataFolderAndKeepsThem) {
    engine::World world;
    EXPECT_TRUE(engine::EventLog::Writable());
    world.RunSeconds(0.5f);
    engine::EventLog::Append("social", "LevelStarted", {{"level", 3}});
    engine::EventLog::Append("event", "LevelEnded", {{"EventLevelCompleted", std::string("3")}, {"flag", true}});
    engine::EventLog::Append("attribution", "Impression");

    ASSERT_EQ(engine::EventLog::Lines().size(), 3u);
    EXPECT_EQ(FileLines(), engine::EventLog::Lines());
    const auto first = nlohmann::json::parse(engine::EventLog::Lines()[0]);
    EXPECT_EQ(first["sdk"], "social");
    EXPECT_EQ(first["event"], "LevelStarted");
    EXPECT_EQ(first["params"]["level"], 3) << "an integer stays a number";
    EXPECT_NEAR(first["time"].get<double>(), 0.5, 1e-3);
    const auto second = nlohmann::json::parse(engine::EventLog::Lines()[1]);
    EXPECT_EQ(second["params"]["EventLevelCompleted"], "3");
    EXPECT_EQ(second["params"]["flag"], true);
    EXPECT_TRUE(nlohmann::json::parse(engine::EventLog::Lines()[2])["params"].empty());
}

TEST(EventLog, EachWorldStartsWithAnEmptyLog) {
    {
        engine::World world;
        engine::EventLog::Append("social", "LevelStarted", {{"level", 1}});
    }
    engine::World world;
    EXPECT_TRUE(engine::EventLog::Lines().empty());
    EXPECT_TRUE(FileLines().empty());
}

TEST(EventLog, AnUnwritableFolderKeepsTheEventsInMemoryWithOneError) {
    engine::WorldOptions options;
    options.dataDir = "/proc/no-such-folder";
    engine::World world(options);
    const size_t errors = engine::LogCapture::Count("cannot append events");
    EXPECT_FALSE(engine::EventLog::Writable());
    engine::EventLog::Append("social", "A");
    engine::EventLog::Append("social", "B");
    EXPECT_EQ(engine::EventLog::Lines().size(), 2u);
    EXPECT_EQ(engine::LogCapture::Count("cannot append events"), errors + 1);
}
