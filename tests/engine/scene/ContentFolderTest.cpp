/*
 * Checks how loading reacts when a path in the content folder holds something other than a
 * readable file. Each test builds a temporary folder, puts an odd entry at one path, points a
 * world at the folder and then reads the captured log. The log is cleared just before the step
 * under test, so line counts cover that step alone. A failure has to name the path and the reason,
 * and must leave the current scene and the other content usable.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/ContentFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/TempFolder.h"

using engine::LogCapture;
using engine::World;

namespace fs = std::filesystem;

namespace {

enum class Odd { Folder, Pipe, Oversized, Missing, BrokenLink, LinkLoop };

// Puts at `path` something that is not a readable content file.
void MakeOdd(Odd kind, const std::string& path) {
    // The parent has to exist before a link, pipe or file can be made in it; for the missing kind
    // this is all that happens, so the folder is there and the file is not.
    fs::create_directories(fs::path(path).parent_path());
    switch (kind) {
        case Odd::Folder: fs::create_directories(path); break;
        // A reader that simply opened a pipe would block until somebody wrote to it, so this case
        // passes only if the kind of file is checked first. A failed ASSERT leaves this helper but
        // not the test that called it.
        case Odd::Pipe: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path; break;
        // Sparse: the size is claimed without the bytes being written.
        case Odd::Oversized: std::ofstream(path).close(); fs::resize_file(path, engine::kMaxContentFileBytes + 1); break;
        case Odd::Missing: break;
        // A relative target is looked up in the link's own folder, where no nowhere.json is ever
        // made, so the link leads nowhere.
        case Odd::BrokenLink: fs::create_symlink("nowhere.json", path); break;
        // The link's target is its own name, so resolving it comes back to itself until the system
        // gives up with an error.
        case Odd::LinkLoop: fs::create_symlink(fs::path(path).filename(), path); break;
    }
}

void Write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
}

// Used as extra text in failure messages, where the log may well be empty; calling back() on an
// empty list would be undefined.
std::string LastLine() { return LogCapture::Lines().empty() ? "" : LogCapture::Lines().back(); }

engine::WorldOptions ContentIn(const engine::test::TempFolder& folder) {
    engine::WorldOptions options;
    options.contentDir = folder.Path();
    return options;
}

TEST(ContentFolder, AnOddSceneFileIsNamedInOneLineAndTheSceneStays) {
    struct Case {
        Odd kind;
        const char* message;
    };
    // Each message is the tail of the expected line, following the folder's path. The limit is 64
    // * 1024 * 1024 = 67108864 bytes, and the oversized file is one byte longer, the smallest size
    // that must be refused. The link loop's message stops at the bracket, leaving the system's own
    // wording unchecked.
    const Case cases[] = {
        {Odd::Folder, "odd.json: not a regular file (a folder)"},
        {Odd::Pipe, "odd.json: not a regular file (a pipe)"},
        {Odd::Oversized, "odd.json: 67108865 bytes, over the limit of 67108864 for a content file"},
        {Odd::Missing, "odd.json: no such file"},
        {Odd::BrokenLink, "odd.json: no such file"},
        {Odd::LinkLoop, "odd.json: cannot be read ("},
    };
    for (const Case& c : cases) {
        engine::test::TempFolder content;
        Write(content.File("scenes/fine.json"), R"({"objects": [{"name": "Fine"}]})");
        World world(ContentIn(content));
        // A good scene has to be current first, or there would be nothing to show that the failed
        // load left it in place.
        ASSERT_TRUE(world.Scenes().LoadFileNow(content.File("scenes/fine.json")));
        MakeOdd(c.kind, content.File("scenes/odd.json"));
        LogCapture::Clear();
        EXPECT_FALSE(world.Scenes().LoadFileNow(content.File("scenes/odd.json"))) << c.message;
        // The file's reason, then the load's outcome.
        EXPECT_EQ(LogCapture::Lines().size(), 2u) << c.message;
        EXPECT_TRUE(LogCapture::Contains(content.File("scenes/") + c.message)) << "got: " << LastLine();
        EXPECT_TRUE(LogCapture::Contains("odd.json could not be built; the current scene goes on")) << LastLine();
        EXPECT_NE(world.Find("Fine"), nullptr) << c.message;
    }
}

TEST(ContentFolder, AFolderInPlaceOfTheSceneListIsNamedAndNoSceneIsListed) {
    engine::test::TempFolder content;
    MakeOdd(Odd::Folder, content.File("scenes.json"));
    // Cleared before the world is built, because the scene list is read during construction and
    // its one line would otherwise be lost.
    LogCapture::Clear();
    World world(ContentIn(content));
    EXPECT_EQ(world.Scenes().sceneCount(), 0);
    EXPECT_EQ(LogCapture::Lines().size(), 1u);
    EXPECT_TRUE(LogCapture::Contains(content.File("scenes.json") + ": not a regular file (a folder)")) << LastLine();
}

TEST(ContentFolder, AnOddResourceIsNamedWhenItIsLoadedAndTheRestLoads) {
    struct Case {
        Odd kind;
        const char* message;
    };
    const Case cases[] = {
        {Odd::LinkLoop, "Odd.template.json: cannot be read ("},
        {Odd::BrokenLink, "Odd.template.json: no such file"},
        {Odd::Pipe, "Odd.template.json: not a regular file (a pipe)"},
        {Odd::Oversized, "Odd.template.json: 67108865 bytes, over the limit"},
    };
    for (const Case& c : cases) {
        engine::test::TempFolder content;
        Write(content.File("resources/Box.template.json"), R"({"name": "Box"})");
        MakeOdd(c.kind, content.File("resources/Odd.template.json"));
        fs::create_symlink("..", content.File("resources/up"));  // a folder link back up: not followed
        Write(content.File("scenes/fine.json"), R"({"objects": [{"name": "A", "template": "Box"}]})");
        Write(content.File("scenes/odd.json"), R"({"objects": [{"name": "B", "template": "Odd"}]})");
        World world(ContentIn(content));
        EXPECT_TRUE(world.Scenes().LoadFileNow(content.File("scenes/fine.json"))) << c.message << ": " << LastLine();
        EXPECT_NE(world.Find("A"), nullptr) << c.message;
        // The good scene has loaded by now with the odd template lying beside it. As the
        // template's own line is still counted among the three below, it must be reported when a
        // scene asks for it, not earlier.
        LogCapture::Clear();
        EXPECT_FALSE(world.Scenes().LoadFileNow(content.File("scenes/odd.json"))) << c.message;
        ASSERT_EQ(LogCapture::Lines().size(), 3u) << c.message;  // the template, the scene, the load
        EXPECT_TRUE(LogCapture::Contains(content.File("resources/") + c.message)) << "got: " << LogCapture::Lines().front();
        EXPECT_TRUE(LogCapture::Contains("odd.json: object 'B' field 'template': no template \"Odd\"")) << LastLine();
    }
}

}  // namespace
