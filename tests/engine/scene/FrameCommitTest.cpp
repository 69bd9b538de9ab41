/*
 * Checks that preferences written during finished frames are on disk even if the process dies with
 * no chance to clean up. A forked child runs a world for a few frames and kills itself; the parent
 * waits for it, then opens the same data folder with a fresh store and reads the values back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempFolder.h"

namespace {

// Writes from inside a frame, as game code does.
struct CashWriter : engine::Behaviour {
    void Update() override { engine::PlayerPrefs::SetInt("PlayerCash", engine::PlayerPrefs::GetInt("PlayerCash", 0) + 10); }
};

}  // namespace

TEST(FrameCommit, WritesOfFinishedFramesSurviveAKillWithoutShutdown) {
    engine::test::TempFolder folder;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        engine::WorldOptions options;
        options.dataDir = folder.Path();
        engine::World world(options);
        engine::PlayerPrefs::SetInt("LevelCompleted", 3);
        world.CreateObject("writer")->AddComponent<CashWriter>();
        world.RunFrames(4);
        // SIGKILL cannot be caught, so no exit handler or destructor can save the data late. The
        // _exit below keeps the child from ever running on into the parent's half of the test.
        kill(getpid(), SIGKILL);  // no destructor, no commit at shutdown
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Any other ending, such as a crash or an exit code, means the child may not have finished its
    // frames, so the values would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    engine::PrefStore store(engine::PrefsPathIn(folder.Path()));
    EXPECT_EQ(store.GetInt("LevelCompleted", 0), 3);
    // Four frames add 10 each, starting from the default of 0; 30 would mean that the last frame's
    // write was lost.
    EXPECT_EQ(store.GetInt("PlayerCash", 0), 40);
}
