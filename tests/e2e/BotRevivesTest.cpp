// The bot lets the second level's clock run out and revives it, first with the cash the first
// win paid, then with a rewarded video, and still finishes it; the session replays exactly, the
// full-screen ads and the stood-still game included.
#include <gtest/gtest.h>

#include "RunHideout.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/TempFolder.h"

namespace {

using test::RunHideout;
using test::StateHashIn;

TEST(BotRevives, OnceWithCashOnceWithAVideoAndFinishesTheLevelAndTheSessionReplays) {
    engine::test::TempFolder folder;
    const std::string recording = folder.File("revives.jsonl");
    const auto run = RunHideout({"--headless", "--data-dir", folder.File("played"), "--autoplay", "2", "--bot-fail", "2",
                                 "--record", recording});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The positions are kept because the order of the two revives is compared below.
    const size_t cash = run.out.find("bot: level 2 out of time: revives with cash (10 of 10)");
    const size_t video = run.out.find("bot: level 2 out of time: revives with a rewarded video");
    // find returns npos, the largest size_t, for missing text, so without these two checks an
    // absent video line would still pass the order comparison.
    ASSERT_NE(cash, std::string::npos) << run.out;
    ASSERT_NE(video, std::string::npos) << run.out;
    EXPECT_LT(cash, video);
    EXPECT_NE(run.out.find("bot: summary: 2 level(s) completed"), std::string::npos) << run.out;
    {
        // The player process has ended by now, so this reads what it left on disk.
        engine::PrefStore prefs(folder.File("played/prefs.sqlite"));
        // The default of -1 tells a missing entry from a stored balance of 0.
        EXPECT_EQ(prefs.GetInt("PlayerCash", -1), 10) << "10 + 10 for the wins, 10 for the revive";
    }
    // The replay is given neither --autoplay nor --bot-fail: the recording alone has to bring the
    // game to the same hash.
    const auto replay = RunHideout({"--headless", "--replay", recording});
    EXPECT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_EQ(StateHashIn(replay), StateHashIn(run));
}

// With ads.fillRate at 0 the output may show revives with cash but none with a video, and both
// levels still have to be completed.
TEST(BotRevives, WithoutVideosOnlyWithCashAndStillFinishesTheLevel) {
    engine::test::TempFolder folder;
    const auto run = RunHideout({"--headless", "--data-dir", folder.File("played"), "--autoplay", "2", "--bot-fail", "2",
                                 "--set", "ads.fillRate=0"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("revives with cash"), std::string::npos) << run.out;
    // Here npos is the wanted result: the text must be absent.
    EXPECT_EQ(run.out.find("revives with a rewarded video"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("bot: summary: 2 level(s) completed"), std::string::npos) << run.out;
}

TEST(BotRevives, TheBotFailFlagNeedsTheBot) {
    const auto run = RunHideout({"--headless", "--bot-fail", "2"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--bot-fail"), std::string::npos) << run.err;
}

}  // namespace
