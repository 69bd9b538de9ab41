// The bot through the tutorial's guide, and in its fail mode through a bomb level's lost clock,
// the refused revive, the bombs going off and the fail panel, before it wins the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/bot/AutoPlayer.h"

namespace {

/// From the splash, as the player starts.
std::string PlayOneLevel(engine::World& world) {
    EXPECT_TRUE(world.Scenes().LoadNow(0));
    testing::internal::CaptureStdout();
    game::AutoPlayer bot(world, 1);
    const int result = bot.Run();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 0) << out;
    return out;
}

void ExpectInOrder(const std::string& out, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = out.find("bot: " + line, at);
        EXPECT_NE(found, std::string::npos) << "\"" << line << "\" after the earlier lines in\n" << out;
        if (found != std::string::npos) at = found;
    }
}

TEST(Bot, PerformsEveryGestureOfTheGuideOnAFreshInstall) {
    engine::World world;
    const std::string out = PlayOneLevel(world);
    ExpectInOrder(out, {"guide: spread to zoom in", "guide: pinch to zoom out", "guide: drag down to tilt up",
                        "guide: drag up to tilt down", "guide: drag sideways to turn",
                        "level 1 GenericLevel complete: "});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Tutorial", 0), 1);
}

TEST(Bot, InItsFailModeLetsABombLevelsClockRunOutThenWinsIt) {
    engine::WorldOptions options;
    options.settings["botLosesBombLevels"] = "true";
    engine::World world(options);
    engine::PlayerPrefs::SetInt("LevelSelected", 3);  // the cellar
    const std::string out = PlayOneLevel(world);
    ExpectInOrder(out, {"level 3 (BombLevel) Revive", "time is up: turning down the revive",
                        "level 3 (BombLevel) LevelFailed", "level 3 lost: every bomb went off; playing it again",
                        "level 3 (BombLevel) GameStart", "level 3 BombLevel complete: "});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelCompleted", 0), 1) << "the loss stored nothing";
}

}  // namespace
