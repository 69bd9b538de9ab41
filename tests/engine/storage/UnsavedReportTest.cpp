/*
 * Runs a World on a temporary folder, changes prefs and events, and checks what ReportUnsaved
 * returns and logs when everything was saved, when files cannot grow, and when the folder is
 * read-only. In the two failing situations the captured log is cleared just before the report, so
 * the error lines counted are the report's own. The stored files are read back after the World is
 * gone, which shows what reached the disk and not what was in memory.
 */
#include "engine/storage/UnsavedReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FileSizeCap.h"
#include "PermissionsApply.h"
#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sdk/EventLog.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ErrorLines() {
    std::vector<std::string> errors;
    for (const std::string& line : LogCapture::Lines())
        if (line.starts_with("error: ")) errors.push_back(line);
    return errors;
}

// A file that cannot be opened gives an empty list, which the callers' size check then catches.
std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class UnsavedReportTest : public ::testing::Test {
protected:
    WorldOptions Options() const {
        WorldOptions options;
        options.dataDir = folder.Path();
        return options;
    }

    test::TempFolder folder;
};

TEST_F(UnsavedReportTest, SessionThatSavedEverythingSaysNothing) {
    World world(Options());
    PlayerPrefs::SetInt("LevelSelected", 2);
    EventLog::Append("progression", "Complete");
    world.RunFrames(1);
    EXPECT_TRUE(ReportUnsaved());
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(UnsavedReportTest, FullDiskIsReportedAtExitAndEverythingIsSavedOnceThereIsRoom) {
    // Declared outside the block because the file is read after the World that names it is
    // destroyed.
    std::string eventsPath;
    {
        World world(Options());
        eventsPath = EventLog::FilePath();
        PlayerPrefs::SetInt("LevelSelected", 2);
        EventLog::Append("progression", "Start");
        world.RunFrames(1);
        {
            // The inner block bounds the life of this cap: the first report runs under it, the
            // second after it is lifted.
            const test::FileSizeCap full(0);
            PlayerPrefs::SetInt("LevelSelected", 3);
            PlayerPrefs::SetInt("PlayerCash", 10);
            EventLog::Append("progression", "Complete", {{"level", 2}});
            EventLog::Append("social", "LevelEnded");
            world.RunFrames(3);
            // A failed save must not roll back the value the running game sees.
            EXPECT_EQ(PlayerPrefs::GetInt("LevelSelected", 1), 3);

            LogCapture::Clear();
            EXPECT_FALSE(ReportUnsaved());
            const std::vector<std::string> errors = ErrorLines();
            // Unsaved prefs and unwritten events share one error line.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(PrefsPathIn(folder.Path()) + ": not saved: LevelSelected, PlayerCash ("),
                      std::string::npos)
                << errors[0];
            // Three events were appended, but "Start" came before the cap, so two are left over.
            EXPECT_NE(errors[0].find(eventsPath + ": 2 events not written"), std::string::npos) << errors[0];
        }
        LogCapture::Clear();
        // No frame runs and nothing changes between the two reports, so this call has to succeed
        // with the changes left pending by the first.
        EXPECT_TRUE(ReportUnsaved());
        EXPECT_TRUE(ErrorLines().empty());
    }
    const PrefStore stored(PrefsPathIn(folder.Path()));
    EXPECT_EQ(stored.GetInt("LevelSelected", 1), 3);
    EXPECT_EQ(stored.GetInt("PlayerCash", 0), 10);
    const std::vector<std::string> lines = FileLines(eventsPath);
    // One line from before the cap and two from after it: a lost event would give fewer, a
    // repeated one more.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["params"]["level"], 2) << "whole lines, in order";
    EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "LevelEnded");
}

TEST_F(UnsavedReportTest, ReadOnlyDataFolderShowsTheStoredLevelAndSaysAtExitWhatWasNotSaved) {
    {
        PrefStore store(PrefsPathIn(folder.Path()));
        store.SetInt("LevelSelected", 2);  // the last of the two shipped levels
        store.SetInt("LevelCompleted", 1);  // the menu shows levels completed + 1
        store.SetInt("PlayerCash", 40);
    }
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::permissions(entry.path(), fs::perms::owner_read);
    // The execute bit keeps the files reachable by name; without the write bit no file can be
    // created or removed here.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        const test::PermissionsApply permissions;
        World world(Options());
        ASSERT_TRUE(world.Scenes().LoadNow(1));
        world.RunFrames(2);
        std::vector<std::string> labels;
        for (const Text* text : world.FindObjectsOfType<Text>()) labels.push_back(text->text);
        EXPECT_NE(std::find(labels.begin(), labels.end(), "LEVEL 2"), labels.end());
        EXPECT_NE(std::find(labels.begin(), labels.end(), "$ 40"), labels.end());
        // The notice appears once, however many frames run or values change.
        EXPECT_EQ(LogCapture::Count("will not be saved"), 1u);

        PlayerPrefs::SetInt("LevelSelected", 4);
        world.RunFrames(1);
        // The new value lives on in memory for this session, although the file still holds 2.
        EXPECT_EQ(PlayerPrefs::GetInt("LevelSelected", 1), 4);
        LogCapture::Clear();
        EXPECT_FALSE(ReportUnsaved());
        ASSERT_EQ(ErrorLines().size(), 1u);
        // The menu counted its visit too.
        EXPECT_TRUE(LogCapture::Contains(": not saved: EnableCount, LevelSelected (the file is read-only)"));
    }
    // The folder must be writable again before the fixture goes, since removing its entries needs
    // that and a failed removal is silently ignored.
    fs::permissions(folder.Path(), fs::perms::owner_all);
}

}  // namespace
}  // namespace engine
