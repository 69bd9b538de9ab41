/*
 * Checks that content can come from a map in memory or from a folder on disk, with the same path
 * rules and readable errors. The first case runs a whole World on the in-memory archive, from
 * settings through scene list and scene to a template found by name. The others call MemoryContent
 * and FolderContent directly, with the folders built by Write inside a temporary folder. Log
 * checks clear the capture first, so they see the messages of the step under test.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "engine/device/Settings.h"
#include "engine/log/Log.h"
#include "engine/platform/FolderContent.h"
#include "engine/platform/MemoryContent.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/TempFolder.h"

using engine::LogCapture;

namespace {

// Parent folders are created first because ofstream does not make them. The stream is a temporary,
// so the file is flushed and closed when the statement ends.
void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

// What a phone has: an archive of content, read into memory, and no folder to walk.
std::unique_ptr<engine::ContentFiles> Archive() {
    // Keys are full content paths. The room asks for "Lamp" by name alone although its file lies
    // under resources/props, and the second scene names a template that is not in the map.
    return std::make_unique<engine::MemoryContent>(std::map<std::string, std::string>{
        {"settings.json", R"({"gameName": "From memory"})"},
        {"scenes.json", R"({"scenes": ["scenes/room.json", "scenes/broken.json"]})"},
        {"scenes/room.json", R"({"objects": [{"name": "Room", "children": [{"template": "Lamp", "name": "Lamp"}]}]})"},
        {"scenes/broken.json", R"({"objects": [{"template": "Nowhere"}]})"},
        {"resources/props/Lamp.template.json", R"({"name": "Lamp", "children": [{"name": "Bulb"}]})"},
    });
}

TEST(ContentFiles, AWorldRunsFromContentInMemory) {
    engine::WorldOptions options;
    // The platform goes into the options before the World is built, and the game name can be read
    // right after construction.
    options.platform = engine::MakeNullPlatform(Archive());
    engine::World world(options);
    EXPECT_EQ(engine::Settings::GetString("gameName"), "From memory");
    ASSERT_EQ(world.Scenes().sceneCount(), 2);
    // Scene indices follow the order in scenes.json: 0 is the room, 1 the broken scene.
    ASSERT_TRUE(world.Scenes().LoadNow(0));
    ASSERT_NE(world.Find("Room"), nullptr);
    EXPECT_NE(world.Find("Bulb"), nullptr) << "the template was found by name in a sub-folder";
    EXPECT_EQ(world.Resources().FindFile("room", {".json"}), "") << "scenes are not resources";

    LogCapture::Clear();
    EXPECT_FALSE(world.Scenes().LoadNow(1));
    EXPECT_TRUE(LogCapture::Contains("scenes/broken.json")) << LogCapture::Lines().front();
    // A failed load leaves the objects of the scene loaded before it in place.
    EXPECT_NE(world.Find("Room"), nullptr);
}

TEST(ContentFiles, AMissingOrOversizedFileInMemoryIsNamed) {
    // One byte over the limit, the smallest size that must be refused. The limit is 64 * 1024 *
    // 1024 = 67108864 bytes.
    engine::MemoryContent content({{"big.bin", std::string(engine::kMaxContentFileBytes + 1, 'x')}});
    const engine::ContentFile missing = content.Read("none.json");
    EXPECT_TRUE(missing.missing);
    EXPECT_EQ(missing.error, "none.json: no such file");
    EXPECT_EQ(content.Read("big.bin").error, "big.bin: 67108865 bytes, over the limit of 67108864 for a content file");
    // Existence is answered separately from size: the file is there although Read refuses it.
    EXPECT_TRUE(content.Exists("big.bin"));
    EXPECT_FALSE(content.Exists("none.json"));
}

TEST(ContentFiles, AFolderWithAnIndexListsWhatTheIndexSays) {
    engine::test::TempFolder folder;
    Write(folder.File("scenes/a.json"), "{}");
    Write(folder.File("b.txt"), "b");
    Write(folder.File("unlisted.txt"), "u");
    // The third line climbs out of the folder, so it is reported with its line number and skipped.
    // The blank line is passed over, and the remaining two come back sorted, not in index order.
    Write(folder.File(engine::FolderContent::kIndexFile), "scenes/a.json\nb.txt\n../outside.txt\n\n");
    LogCapture::Clear();
    const engine::FolderContent content(folder.Path());
    EXPECT_EQ(content.List(), (std::vector<std::string>{"b.txt", "scenes/a.json"}));
    EXPECT_TRUE(LogCapture::Contains(folder.File("content.index: line 3: not a content path")));
    EXPECT_EQ(content.Read("unlisted.txt").bytes, "u") << "reading does not go through the list";
}

TEST(ContentFiles, AFolderWithoutAnIndexIsListedByWalkingIt) {
    engine::test::TempFolder folder;
    Write(folder.File("scenes/a.json"), "{}");
    Write(folder.File("sounds/deep/c.wav"), "c");
    const engine::FolderContent content(folder.Path());
    // Paths come back relative to the folder, with forward slashes and at any depth, in the form
    // that Read takes.
    EXPECT_EQ(content.List(), (std::vector<std::string>{"scenes/a.json", "sounds/deep/c.wav"}));
}

TEST(ContentFiles, OnlyPlainRelativePathsAreRead) {
    engine::test::TempFolder folder;
    Write(folder.File("inside/a.txt"), "a");
    const engine::FolderContent content(folder.Path());
    EXPECT_EQ(content.Read("inside/a.txt").bytes, "a");
    // Some of these would lead to the real file once resolved, such as inside/../inside/a.txt.
    // They are still refused, so a path is judged by its spelling and not by where it ends up.
    for (const char* path : {"../a.txt", "/etc/passwd", "inside/../inside/a.txt", "inside//a.txt", "./inside/a.txt", ""})
        EXPECT_EQ(content.Read(path).error, std::string(path) + ": not a content path") << path;
}

}  // namespace
