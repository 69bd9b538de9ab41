/*
 * Forks two processes that each open a World on the same data folder and checks that one gets
 * write access while the other reports why it did not. Three pipes keep the order: start releases
 * both children, reports brings back what each saw, and finish holds them until both have
 * reported. Exit codes then tell whether each session was saved, and the parent reads the stored
 * file after both are gone.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

#include "TempFolder.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/UnsavedReport.h"

namespace engine {
namespace {

/// One-way channel between the test and the processes it forks.
class Pipe {
public:
    Pipe() {
        // With both descriptors at -1, the first Send or Receive fails and ends the process with
        // code 3.
        if (pipe(fds_.data()) != 0) fds_ = {-1, -1};
    }
    ~Pipe() {
        for (int fd : fds_) close(fd);
    }
    template <class T>
    void Send(const T& value) const {
        // The raw bytes of the value travel, so T must be trivially copyable. Values this small
        // are written in one piece, so reports from two children cannot mix.
        if (write(fds_[1], &value, sizeof value) != ssize_t(sizeof value)) _exit(3);
    }
    template <class T>
    T Receive() const {
        T value{};
        if (read(fds_[0], &value, sizeof value) != ssize_t(sizeof value)) _exit(3);
        return value;
    }

private:
    std::array<int, 2> fds_{};
};

// What one copy of the game saw once it had started.
struct CopyReport {
    int copy;
    bool ownsTheStore;
    bool saidWhy;
    int levelRead;
};

TEST(TwoCopies, StartedTogetherOnOneDataFolderExactlyOneSavesAndTheOtherSaysWhy) {
    const test::TempFolder folder;
    // The temporary store is destroyed at the end of this statement, so no child inherits it open.
    PrefStore(PrefsPathIn(folder.Path())).SetInt("LevelSelected", 2);
    const Pipe start, reports, finish;
    std::array<pid_t, 2> copies{};
    for (int copy = 0; copy < 2; ++copy) {
        copies[copy] = fork();
        ASSERT_NE(copies[copy], -1);
        // The parent goes on to fork the next copy; a child runs the rest of the body and leaves
        // by _exit, so it never forks.
        if (copies[copy] != 0) continue;
        start.Receive<char>();
        WorldOptions options;
        options.dataDir = folder.Path();
        World world(options);
        const std::string why = "another copy of Hideout is using this data folder (" + folder.Path() + ")";
        reports.Send(CopyReport{copy, world.Prefs().GetAccess() == PrefStore::Access::ReadWrite,
                                LogCapture::Contains(why), PlayerPrefs::GetInt("LevelSelected", 1)});
        // Each copy writes its own value, 10 or 11, so the file shows at the end whose write
        // landed.
        PlayerPrefs::SetInt("LevelSelected", 10 + copy);
        world.RunFrames(1);
        finish.Receive<char>();  // the owner keeps the folder until the other one has started
        // _exit skips destructors, so a child does not delete the folder the others still use.
        _exit(ReportUnsaved() ? 0 : 1);
    }
    for (int copy = 0; copy < 2; ++copy) start.Send('s');
    std::array<CopyReport, 2> seen{};
    for (int i = 0; i < 2; ++i) {
        const auto report = reports.Receive<CopyReport>();
        // Reports can arrive in either order; the index inside puts each in its place.
        seen[report.copy] = report;
    }
    for (int copy = 0; copy < 2; ++copy) finish.Send('f');
    std::array<int, 2> exitCodes{};
    for (int copy = 0; copy < 2; ++copy) {
        int status = 0;
        ASSERT_EQ(waitpid(copies[copy], &status, 0), copies[copy]);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        exitCodes[copy] = WEXITSTATUS(status);
    }

    ASSERT_NE(seen[0].ownsTheStore, seen[1].ownsTheStore) << "exactly one copy owns the store";
    const int owner = seen[0].ownsTheStore ? 0 : 1;
    const int other = 1 - owner;
    EXPECT_EQ(seen[owner].levelRead, 2);
    EXPECT_FALSE(seen[owner].saidWhy);
    EXPECT_EQ(exitCodes[owner], 0);
    EXPECT_TRUE(seen[other].saidWhy);
    EXPECT_EQ(seen[other].levelRead, 1) << "the owner's file cannot even be read";
    EXPECT_EQ(exitCodes[other], 1) << "its session was not saved";
    EXPECT_EQ(PrefStore(PrefsPathIn(folder.Path())).GetInt("LevelSelected", 1), 10 + owner);
}

}  // namespace
}  // namespace engine
