/*
 * Checks how level, variant, cash and tutorial progress is kept in PlayerPrefs, through the
 * Progress functions, and how a PlayerPref component writes one typed value. The tests build a
 * fresh engine::World, seed the keys, call one function and read the keys back, relying on a new
 * world starting with empty prefs. Level numbers count from 1, and the scene counts passed in
 * include the splash and menu, so the number of levels is the count minus 2.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/PlayerPref.h"
#include "game/core/Progress.h"

using engine::PlayerPrefs;
namespace Progress = game::Progress;

namespace {

TEST(Progress, FreshInstallDefaults) {
    engine::World world;
    // The second argument is what GetInt returns for a missing key, so these lines pin the
    // defaults that apply before anything is stored.
    EXPECT_EQ(PlayerPrefs::GetInt("LevelSelected", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Progress::LevelVariantKey(1), 0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCash", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Vibration", 1), 1);
    EXPECT_EQ(Progress::LevelVariantKey(7), "LevelVariant7");
}

TEST(Progress, OldUserMigrationMovesFinishedLevelsToTheirSecondSetOnce) {
    engine::World world;
    // Being on level 5 means levels 1 to 4 are finished. Those four get variant 1, while level 5,
    // still being played, stays at 0.
    PlayerPrefs::SetInt("LevelSelected", 5);
    Progress::MigrateOldUserVariants();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(PlayerPrefs::GetInt(Progress::LevelVariantKey(i), 0), 1) << i;
    EXPECT_EQ(PlayerPrefs::GetInt(Progress::LevelVariantKey(5), 0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelVariantOldUser", 0), 1);

    // Both values would show a second run: it would put level 2 back from 2 to 1, and give level
    // 8, now below the selected 9, variant 1.
    PlayerPrefs::SetInt(Progress::LevelVariantKey(2), 2);
    PlayerPrefs::SetInt("LevelSelected", 9);
    Progress::MigrateOldUserVariants();
    EXPECT_EQ(PlayerPrefs::GetInt(Progress::LevelVariantKey(2), 0), 2) << "never runs twice";
    EXPECT_EQ(PlayerPrefs::GetInt(Progress::LevelVariantKey(8), 0), 0);
}

// The count wraps over sceneCount - 2 levels. With two levels, 1000 gives (1000 - 1) % 2 + 1 = 2;
// with seven, 8 gives 7 % 7 + 1 = 1. Zero and negative numbers are read as level 1.
TEST(Progress, TheStoredLevelIsReadAsALevelTheBuildHas) {
    struct Case {
        int stored, sceneCount, level;
    };
    const Case cases[] = {
        // Splash, menu and two levels: past the last the count starts again from 1.
        {1, 4, 1}, {2, 4, 2}, {3, 4, 1}, {4, 4, 2}, {5, 4, 1}, {1000, 4, 2},
        {0, 4, 1}, {-7, 4, 1},  // levels count from 1
        {7, 9, 7}, {8, 9, 1},
        {5, 2, 5},  // a build without level scenes has nothing to bring it into
    };
    for (const Case& c : cases) {
        engine::World world;
        PlayerPrefs::SetInt("LevelSelected", c.stored);
        // The failure message prints the number of levels, not of scenes, to match the way the
        // table is read.
        EXPECT_EQ(Progress::SelectedLevel(1, c.sceneCount), c.level) << c.stored << " of " << c.sceneCount - 2;
        EXPECT_EQ(PlayerPrefs::GetInt("LevelSelected", 1), c.stored) << "reading stores nothing";
    }
}

// The move needs completed levels together with Tutorial still at 0. It happens inside
// SelectedLevel, so the first read of the level both moves the progress and returns the moved
// number.
TEST(Progress, APlayerFromBeforeTheTutorialMovesUpOneLevelWithTheVariantsOnce) {
    struct Case {
        const char* who;
        int completed, tutorial;
        bool moves;
    };
    for (const Case c : {Case{"a player from before the tutorial", 3, 0, true}, Case{"a new player", 0, 0, false},
                         Case{"a player who did the tutorial", 2, 1, false}}) {
        SCOPED_TRACE(c.who);
        engine::World world;
        PlayerPrefs::SetInt("LevelCompleted", c.completed);
        PlayerPrefs::SetInt("Tutorial", c.tutorial);
        PlayerPrefs::SetInt("LevelSelected", 2);
        PlayerPrefs::SetInt(Progress::LevelVariantKey(1), 2);
        PlayerPrefs::SetInt(Progress::LevelVariantKey(2), 1);
        // Splash, menu, the tutorial and three rooms.
        EXPECT_EQ(Progress::SelectedLevel(1, 6), c.moves ? 3 : 2);
        // Variants travel with their rooms: the 2 of level 1 lands on level 2, the 1 of level 2 on
        // level 3, and level 1 becomes the tutorial with 0. Copying upwards from level 1 would
        // overwrite the 1 before it reached level 3.
        EXPECT_EQ(PlayerPrefs::GetInt(Progress::LevelVariantKey(1), 0), c.moves ? 0 : 2);
        EXPECT_EQ(PlayerPrefs::GetInt(Progress::LevelVariantKey(2), 0), c.moves ? 2 : 1);
        EXPECT_EQ(PlayerPrefs::GetInt(Progress::LevelVariantKey(3), 0), c.moves ? 1 : 0);
        // Tutorial becomes 1 as the mark that the move is done. Without it the second read below
        // would move level 3 on to 4.
        EXPECT_EQ(PlayerPrefs::GetInt("Tutorial", 0), c.moves ? 1 : c.tutorial);
        EXPECT_EQ(Progress::SelectedLevel(1, 6), c.moves ? 3 : 2) << "once";
    }
}

// With no LevelSelected stored there are no finished levels to move, so the old-user mark also
// still reads 0.
TEST(Progress, MigrationIsSkippedForNewPlayers) {
    engine::World world;
    Progress::MigrateOldUserVariants();
    EXPECT_EQ(PlayerPrefs::GetInt("LevelVariantOldUser", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(Progress::LevelVariantKey(1), 0), 0);
}

// A win raises the variant of the level just won, not of the next one, and adds 10 cash. With 5
// scenes there are 3 levels, so winning level 3 leads back to level 1, while LevelCompleted goes
// on from 4 to 5.
TEST(Progress, AdvanceStepsVariantLevelCountAndCashAndWrapsAfterTheLastScene) {
    struct Case {
        int level, storedVariant, playedVariant, sceneCount;
        int expectLevel, expectVariant;
    };
    // 3 variants; scenes: splash, menu, levels 1..n.
    const Case cases[] = {
        {1, 0, 0, 5, 2, 1},
        {1, 1, 1, 5, 2, 2},
        {1, 2, 2, 5, 2, 0},  // 2 is not below 2: back to the first set
        {1, 7, 2, 5, 2, 0},  // a stored index past the end was played as the last one
        {3, 0, 0, 5, 1, 1},  // the last level wraps to level 1
    };
    for (const Case& c : cases) {
        engine::World world;
        PlayerPrefs::SetInt("LevelCompleted", 4);
        PlayerPrefs::SetInt("PlayerCash", 30);
        PlayerPrefs::SetInt(Progress::LevelVariantKey(c.level), c.storedVariant);
        const int next = Progress::AdvanceAfterWin(c.level, 4, c.playedVariant, 3, 1, c.sceneCount);
        EXPECT_EQ(next, c.expectLevel);
        EXPECT_EQ(PlayerPrefs::GetInt("LevelSelected", 1), c.expectLevel);
        // The next variant comes from the played one: a stored 7 was played as 2, the last of
        // three, so it becomes 0 and not 8.
        EXPECT_EQ(PlayerPrefs::GetInt(Progress::LevelVariantKey(c.level), 0), c.expectVariant) << c.level << "/" << c.storedVariant;
        EXPECT_EQ(PlayerPrefs::GetInt("LevelCompleted", 0), 5) << "never wraps";
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerCash", 0), 40);
    }
}

// A variant count of 0 means the level has no variants. The default of -1 tells an untouched key
// from one written as 0.
TEST(Progress, AMatchLevelLeavesItsVariantKeyAlone) {
    engine::World world;
    Progress::AdvanceAfterWin(1, 0, 0, 0, 1, 6);
    EXPECT_EQ(PlayerPrefs::GetInt(Progress::LevelVariantKey(1), -1), -1);
}

TEST(PlayerPref, WritesTheTypedValueAndLogs) {
    engine::World world;
    auto* pref = world.CreateObject("pref")->AddComponent<game::PlayerPref>();
    struct Case {
        game::DataType type;
        const char* value;
        bool written;
    };
    for (Case c : {Case{game::DataType::int_, "42", true}, Case{game::DataType::float_, "2.5", true},
                   Case{game::DataType::string_, "hello", true}, Case{game::DataType::None, "x", false},
                   Case{game::DataType::int_, "4x2", false}}) {
        engine::LogCapture::Clear();
        // One world serves the whole table, so the key is built from type and value. The two int
        // cases, "42" and "4x2", would otherwise share a key, and the second would find the 42 of
        // the first.
        pref->playerPrefSetting = {"key" + std::to_string(int(c.type)) + c.value, c.value, c.type};
        pref->SetPlayerPref();
        const std::string& key = pref->playerPrefSetting.playerPref_Tag;
        const bool logged = engine::LogCapture::Contains("The Value of : " + key + " Is " + c.value);
        // The written flag is needed here because the malformed "4x2" has the int type as well.
        if (c.type == game::DataType::int_ && c.written) {
            EXPECT_EQ(PlayerPrefs::GetInt(key, 0), 42);
        }
        if (c.type == game::DataType::float_) {
            EXPECT_EQ(PlayerPrefs::GetFloat(key, 0), 2.5f);
        }
        if (c.type == game::DataType::string_) {
            EXPECT_EQ(PlayerPrefs::GetString(key, ""), "hello");
        }
        // "4x2" has to be rejected as a whole, not read as 4, and the log line is held back with
        // the write.
        if (!c.written && c.type == game::DataType::int_) {
            EXPECT_EQ(PlayerPrefs::GetInt(key, -1), -1) << "a bad value writes nothing";
            EXPECT_FALSE(logged);
        } else {
            // The None type lands here too: it is logged like a written value although the table
            // marks it as not written.
            EXPECT_TRUE(logged);
        }
    }
}

}  // namespace
