/*
 * Saves the SDK's data to its file and reads it back, feeds the reader files it must refuse, and
 * kills a process in the middle of saving. Each test makes a World before it touches the file, and
 * the log is checked along with the result: silence when there is no file, a line naming the file
 * when it is refused. The data sets carry marks in more than one place, so a half-written or mixed
 * file can be told from a whole one.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "game/remote/KOR_DataFile.h"

namespace {

using game::KOR_Sdk::KOR_Ads;
using game::KOR_Sdk::KOR_Data;

// The banner and the number of apps mark the data in two separate places. The app count also sets
// the size of the file: 3 gives "App 0" to "App 2" with links ending in 0 to 2, while 200 and 400
// give files of clearly different length.
KOR_Data Marked(const std::string& banner, size_t apps) {
    KOR_Data data;
    data.remoteSettings_KOR.sdkGPBanner = banner;
    data.creativeGroup.appNames_GP = {"A", "B"};
    for (size_t i = 0; i < apps; ++i) data.appsList.gameList.push_back({"App " + std::to_string(i), "https://x/" + std::to_string(i), "", {"i.png"}});
    return data;
}

TEST(KOR_DataFile, ReadsBackWhatWasSaved) {
    engine::World world;
    EXPECT_FALSE(KOR_Ads::GetData().has_value());  // no file yet: nothing said
    EXPECT_TRUE(engine::LogCapture::Lines().empty());
    KOR_Ads::SaveKOR_DataFile(Marked("saved", 3));
    const auto read = KOR_Ads::GetData();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->remoteSettings_KOR.sdkGPBanner, "saved");
    EXPECT_EQ(read->creativeGroup.appNames_GP, (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(read->appsList.gameList.size(), 3u);
    EXPECT_EQ(read->appsList.gameList[2].playStoreLink, "https://x/2");
}

TEST(KOR_DataFile, AFileOfAnotherLayoutOrVersionIsNotReadBack) {
    // The length 9 is needed because the header holds a zero byte: seven letters, the zero and the
    // version byte. Built without a length, the string would end after the seven letters.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"another version", std::string("KORDATA\0\x02", 9) + "\xa0"},
        {"another layout", "{\"remoteSettings_KOR\": {}}"},
        {"the right header, a broken body", std::string("KORDATA\0\x01", 9) + "\xa1\x63"},
        {"the right header, the wrong record", std::string("KORDATA\0\x01", 9) + "\xa0"},
        {"empty", ""},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        engine::World world;
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before GetData opens it.
        std::ofstream(KOR_Ads::FilePath(), std::ios::binary) << bytes;
        EXPECT_FALSE(KOR_Ads::GetData().has_value());
        EXPECT_TRUE(engine::LogCapture::Contains(KOR_Ads::FilePath())) << "the log names the file";
        // A line left over from this case would otherwise satisfy the log check of the next.
        engine::LogCapture::Clear();
    }
}

// A save killed at any moment leaves the old file or the new one, whole.
TEST(KOR_DataFile, AKillDuringTheRewriteLeavesTheOldOrTheNewFile) {
    engine::World world;
    const KOR_Data old = Marked("old", 200), fresh = Marked("new", 400);
    // The moment at which the kill lands differs from run to run, so one round would prove little.
    for (int round = 0; round < 20; ++round) {
        KOR_Ads::SaveKOR_DataFile(old);
        const auto oldSize = std::filesystem::file_size(KOR_Ads::FilePath());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves without end and never returns into the test code; only the kill
            // stops it. Even rounds write the old data over itself, odd rounds the new data.
            for (;;) KOR_Ads::SaveKOR_DataFile(round % 2 ? fresh : old);
        }
        // Killed once it is rewriting: from the first temporary file on.
        const std::string temporary = KOR_Ads::FilePath() + ".tmp";
        // Either sign will do: the temporary file is seen, or it came and went unseen and the file
        // has a new size. In even rounds the size stays the same, so only the temporary file ends
        // the wait.
        while (!std::filesystem::exists(temporary) && std::filesystem::file_size(KOR_Ads::FilePath()) == oldSize) {
        }
        kill(child, SIGKILL);
        // Once the child is reaped nothing writes to the file any more, and the read below sees
        // its final state.
        ASSERT_EQ(waitpid(child, nullptr, 0), child);
        const auto read = KOR_Ads::GetData();
        ASSERT_TRUE(read.has_value()) << "round " << round;
        EXPECT_TRUE(read->remoteSettings_KOR.sdkGPBanner == "old" || read->remoteSettings_KOR.sdkGPBanner == "new");
        // Banner and app count must come from the same save: "old" with 400 apps would be a mix of
        // the two.
        EXPECT_EQ(read->appsList.gameList.size(), read->remoteSettings_KOR.sdkGPBanner == "old" ? 200u : 400u);
    }
}

}  // namespace
