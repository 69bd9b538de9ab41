/*
 * Checks the gallery tool from both ends. The first test lets it play a real level and judges the
 * PNG files it leaves behind, by their size, their captions and whether they change from one to
 * the next. The second hands made-up level records to the page writer and looks for the expected
 * pieces of HTML. Both work in a temporary folder and read the results back as raw bytes.
 */
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/storage/TempFolder.h"
#include "support/SceneIndex.h"
#include "tools/gallery/IndexPage.h"
#include "tools/gallery/LevelShots.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Width and height from a PNG's header; 0 x 0 if the bytes are not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::string& bytes) {
    // Width and height end at byte 24: 8 bytes of signature, 4 of chunk length, 4 of chunk type,
    // then two 4-byte numbers at 16 and 20.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    const auto word = [&](size_t at) {
        // PNG numbers are big-endian. Going through uint8_t first keeps a byte above 127 from
        // being sign-extended: 00 00 02 1C gives 540.
        return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
               uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
    };
    return {word(16), word(20)};
}

TEST(Gallery, PlaysAHiddenObjectLevelFromItsObjectiveToItsEnd) {
    int scene = -1;
    {
        // This world only looks up the index; the block ends it before ShootLevel creates its own.
        engine::World world;
        scene = test::SceneIndex(world, "scenes/living_room.json");
    }
    // Also stops the test when the scene list lacks the file, as the index is then -1.
    ASSERT_GE(scene, 2);
    engine::test::TempFolder folder;
    const gallery::LevelShots shots = gallery::ShootLevel(scene, folder.Path());

    EXPECT_EQ(shots.problem, "");
    EXPECT_EQ(shots.level, scene - 1);
    EXPECT_EQ(shots.sceneFile, "scenes/living_room.json");
    EXPECT_EQ(shots.kind, "hidden");
    EXPECT_GT(shots.objects, 0);
    EXPECT_GT(shots.seconds, 0.0f);
    std::vector<std::string> captions, pictures;
    for (const gallery::Picture& picture : shots.pictures) {
        captions.push_back(picture.caption);
        pictures.push_back(Read(folder.File(picture.file)));
        EXPECT_EQ(PngSize(pictures.back()), std::make_pair(540u, 960u)) << picture.file;
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"objective", "play", "camera turned and zoomed in", "level complete"}));
    for (size_t i = 1; i < pictures.size(); ++i) EXPECT_NE(pictures[i], pictures[i - 1]) << captions[i];
}

TEST(Gallery, IndexPageShowsEachLevelWithItsFactsOverItsPictures) {
    engine::test::TempFolder folder;
    gallery::LevelShots hidden;
    hidden.level = 2;
    hidden.sceneFile = "scenes/living_room.json";
    hidden.kind = "hidden";
    hidden.objects = 5;
    hidden.seconds = 90.0f;
    hidden.pictures = {{"level2-objective.png", "objective"}, {"level2-complete.png", "level complete"}};
    gallery::LevelShots sort;
    sort.level = 6;
    sort.sceneFile = "scenes/sort1.json";
    sort.kind = "sort";
    sort.objects = 29;
    sort.problem = "not completed in 600 s of <game> time";
    ASSERT_TRUE(gallery::WriteIndexPage(folder.Path(), {hidden, sort}));

    const std::string page = Read(folder.File("index.html"));
    // The sort level's seconds were never set, which is what "no clock" checks.
    for (const char* part :
         {"Level 2 <small>hidden · 5 to find · 90 s · scenes/living_room.json</small>",
          "<img src=\"level2-objective.png\" alt=\"objective\">", "<figcaption>level complete</figcaption>",
          "Level 6 <small>sort · 29 objects · no clock · scenes/sort1.json</small>",
          "not completed in 600 s of &lt;game&gt; time"})
        EXPECT_NE(page.find(part), std::string::npos) << part;
    EXPECT_LT(page.find("Level 2"), page.find("Level 6"));
}

}  // namespace
