// The bot counts the wins the game stored, and a scene that cannot be loaded ends its run with
// the reason instead of a win counted twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/TempFolder.h"
#include "game/bot/AutoPlayer.h"

namespace {

namespace fs = std::filesystem;

/// A copy of the shipped content whose level 2 scene (the first room after the tutorial) asks for
/// a sound the content lacks.
struct ContentWithBrokenLevel2 {
    engine::test::TempFolder folder;
    const std::string dir = folder.File("content");
    std::string scene;  // its file name

    ContentWithBrokenLevel2() {
        fs::copy(fs::path(HIDEOUT_TEST_DATA) / ".." / ".." / "content", dir, fs::copy_options::recursive);
        const std::string path = nlohmann::json::parse(std::ifstream(dir + "/scenes.json"))["scenes"][3];
        scene = fs::path(path).filename().string();
        std::ofstream(dir + "/" + path)
            << R"({"objects": [{"name": "Level2", "components": [{"type": "AudioSource", "clip": "missing_music"}]}]})";
    }
};

size_t Occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(Bot, StopsAtASceneThatCannotBeLoadedHavingCountedTheOneStoredWin) {
    ContentWithBrokenLevel2 content;
    engine::WorldOptions options;
    options.contentDir = content.dir;
    engine::World world(options);
    ASSERT_TRUE(world.Scenes().LoadNow(0));

    testing::internal::CaptureStdout();
    game::AutoPlayer bot(world, 0);
    const int result = bot.Run();
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(result, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelCompleted", 0), 1);
    EXPECT_EQ(Occurrences(out, " complete: "), 1u) << out;
    EXPECT_NE(out.find("bot: a scene could not be loaded: "), std::string::npos) << out;
    EXPECT_NE(out.find(content.scene + ": object 'Level2' component 'AudioSource' field 'clip'"), std::string::npos) << out;
    EXPECT_EQ(out.find("summary"), std::string::npos) << "no summary of a run that failed";
}

}  // namespace
