// The bot plays the shipped game from a fresh install; the event log then holds the reports of
// that play, row by row, from every channel.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/device/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sdk/EventLog.h"
#include "engine/storage/PlayerPrefs.h"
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

bool StartsWith(const std::string& row, const char* prefix) { return row.rfind(prefix, 0) == 0; }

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
    // Every won level (sort levels have no win and report nothing) reports its start and its
    // completion on the three channels, numbered by the levels completed so far.
    std::vector<std::string> levelRows, expected;
    std::vector<std::string> promoRows;
    int purchases = 0;
    for (const std::string& row : Rows()) {
        if (StartsWith(row, "progression ") || StartsWith(row, "event LevelPlaying ") ||
            StartsWith(row, "event LevelEnded ") || StartsWith(row, "social Level"))
            levelRows.push_back(row);
        if (StartsWith(row, "event Native ") || StartsWith(row, "attribution CrossPromotionImpression "))
            promoRows.push_back(row);
        if (StartsWith(row, "social SkinPurchased ")) ++purchases;
    }
    const int wins = engine::PlayerPrefs::GetInt("LevelCompleted", 0);
    ASSERT_GE(wins, 3);
    for (int level = 1; level <= wins; ++level) {
        const std::string n = std::to_string(level);
        expected.push_back(progression("Start", level));
        expected.push_back("event LevelPlaying {\"EventlevelStart\":\"" + n + "\"}");
        expected.push_back("social LevelStarted {\"level\":" + n + "}");
        expected.push_back(progression("Complete", level));
        expected.push_back("event LevelEnded {\"EventLevelCompleted\":\"" + n + "\"}");
        expected.push_back("social LevelComplete {\"level\":" + n + "}");
    }
    EXPECT_EQ(levelRows, expected);

    // Each panel that opens, in the menu or a level's HUD, shows the next promoted app in turn and
    // reports its impression; the first is the menu's.
    const char* names[] = {"Puzzle_Town", "Sky_Garden", "Word_Harbor", "Candy_Lanes", "Star_Pilot"};
    const char* ids[] = {"puzzletown", "skygarden", "wordharbor", "candylanes", "starpilot"};
    ASSERT_GE(promoRows.size(), 4u);
    ASSERT_EQ(promoRows.size() % 2, 0u);
    for (size_t i = 0; i < promoRows.size() / 2; ++i) {
        EXPECT_EQ(promoRows[2 * i], std::string("event Native {\"") + names[i % 5] + "\":\"Show\"}") << i;
        EXPECT_NE(promoRows[2 * i + 1].find(std::string("\"appId\":\"com.hideoutgames.") + ids[i % 5] + "\""),
                  std::string::npos)
            << i;
    }
    EXPECT_NE(promoRows[1].find("\"af_sub1\":\"Main Menu\""), std::string::npos) << promoRows[1];
    EXPECT_EQ(purchases, int(bot.bought().size())) << "one report per character bought";
}

}  // namespace
