// The bot plays the shipped game from a fresh install; the event log then holds the reports of
// that play, row by row, from every channel.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/device/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sdk/EventLog.h"
#include "game/bot/AutoPlayer.h"

namespace {

std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const std::string& line : engine::EventLog::Lines()) {
        const auto e = nlohmann::json::parse(line);
        rows.push_back(e["sdk"].get<std::string>() + " " + e["event"].get<std::string>() + " " + e["params"].dump());
    }
    return rows;
}

TEST(EventTable, TheBotsPlayOfEveryLevelSendsEachRowFromItsPlace) {
    engine::World world;
    world.Scenes().LoadNow(0);
    game::AutoPlayer bot(world, 0);
    ASSERT_EQ(bot.Run(), 0);
    const std::string v = engine::Application::version();
    const auto progression = [&](const char* status, int level) {
        return std::string("progression ") + status + " {\"progression1\":\"" + v + "\",\"progression2\":\"" +
               std::to_string(level) + "\"}";
    };
    const auto impression = [](const char* app, const char* screen) {
        return std::string("attribution CrossPromotionImpression {\"af_sub1\":\"") + screen +
               "\",\"appId\":\"com.hideoutgames." + app + "\",\"campaign\":\"Native\",\"custom_param\":\"val2\"}";
    };
    std::vector<std::string> expected = {
        // The menu's panel shows the first promoted app, the level HUD's the next.
        "event Native {\"Puzzle_Town\":\"Show\"}", impression("puzzletown", "Main Menu"),
        "event Native {\"Sky_Garden\":\"Show\"}", impression("skygarden", "Game Play"),
    };
    const int levels = world.Scenes().sceneCount() - 2;
    for (int level = 1; level <= levels; ++level) {
        if (level > 1) {
            // Each next level brings its own panel, with the next app in turn.
            const char* names[] = {"Puzzle_Town", "Sky_Garden", "Word_Harbor", "Candy_Lanes", "Star_Pilot"};
            const char* ids[] = {"puzzletown", "skygarden", "wordharbor", "candylanes", "starpilot"};
            expected.push_back(std::string("event Native {\"") + names[level % 5] + "\":\"Show\"}");
            expected.push_back(impression(ids[level % 5], "Game Play"));
        }
        expected.push_back(progression("Start", level));
        expected.push_back("event LevelPlaying {\"EventlevelStart\":\"" + std::to_string(level) + "\"}");
        expected.push_back("social LevelStarted {\"level\":" + std::to_string(level) + "}");
        expected.push_back(progression("Complete", level));
        expected.push_back("event LevelEnded {\"EventLevelCompleted\":\"" + std::to_string(level) + "\"}");
        expected.push_back("social LevelComplete {\"level\":" + std::to_string(level) + "}");
    }
    EXPECT_EQ(Rows(), expected);
}

}  // namespace
