/*
 * Checks where a setting's value comes from and what happens when the settings file cannot be
 * used. Settings are static: Load fills them from a file plus overrides, the getters look them up
 * by dotted key with a fallback, and building a world loads them from its content folder. The
 * tests either write a file and call Load by hand, or prepare the folder before the world is
 * built. A bad file must leave a log line and the fallbacks, never a failed start.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/log/Log.h"
#include "engine/platform/FolderContent.h"
#include "engine/scene/World.h"
#include "engine/storage/TempFolder.h"

namespace {

using engine::Settings;

// Two keys show the order: socialLike is in the file and the flags, and the flag wins;
// privacyPolicy is in the file and the environment, and the environment wins.
TEST(Settings, FileValuesFlagsAndEnvironmentInThatOrderOfStrength) {
    engine::WorldOptions options;
    options.settings["links.socialLike"] = "https://flag.example";
    engine::World world(options);
    const std::string file = world.dataDir() + "/settings.json";
    std::ofstream(file) << R"({"gameName": "Hideout", "links": {"privacyPolicy": "https://file.example", "socialLike": "https://file.example"}, "volume": 0.5})";
    // Loaded by hand because the data folder is known only once the world exists. Nested objects
    // are read back with dots, as in "links.privacyPolicy".
    Settings::Load(engine::FolderContent(world.dataDir()), "settings.json", options.settings);
    EXPECT_EQ(Settings::GetString("gameName"), "Hideout");
    EXPECT_EQ(Settings::GetString("links.privacyPolicy"), "https://file.example");
    EXPECT_EQ(Settings::GetString("links.socialLike"), "https://flag.example");
    EXPECT_FLOAT_EQ(Settings::GetFloat("volume", 1.0f), 0.5f);
    EXPECT_EQ(Settings::GetString("missing", "fallback"), "fallback");

    // The variable's name is the key in capitals, with dots as underscores, behind HIDEOUT_. It
    // takes effect on the next read, without another Load.
    setenv("HIDEOUT_LINKS_PRIVACYPOLICY", "https://env.example", 1);
    EXPECT_EQ(Settings::GetString("links.privacyPolicy"), "https://env.example");
    // Removed again, since the environment is shared with the tests that follow.
    unsetenv("HIDEOUT_LINKS_PRIVACYPOLICY");
}

TEST(Settings, AMalformedFileIsNamedAndTheDefaultsHold) {
    engine::World world;
    const std::string file = world.dataDir() + "/settings.json";
    const engine::FolderContent data(world.dataDir());
    struct Case {
        std::string json;
        const char* message;
    };
    // 100000 objects inside each other, closed by as many braces: well-formed JSON, so only its
    // depth can be the reason for refusing it. A reader that calls itself for each level could run
    // out of stack here.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += R"({"links": )";
    deep += "1" + std::string(100000, '}');
    for (const Case& c : {Case{"{\"gameName\": ", "settings.json: not a JSON object"},
                          Case{"{\"links\": {\"socialLike\": null}}", "settings.json: field 'links.socialLike'"},
                          Case{deep, "settings.json: nests deeper than 256 levels; using built-in settings"}}) {
        std::ofstream(file) << c.json;
        engine::LogCapture::Clear();
        Settings::Load(data, "settings.json", {});
        // Only the first 80 characters are printed on failure, as the deep case is over a million
        // long.
        EXPECT_TRUE(engine::LogCapture::Contains(c.message)) << c.json.substr(0, 80);
        EXPECT_EQ(Settings::GetString("links.socialLike", "default"), "default");
    }
    // This file loads, as a string is a valid value. The mistake shows only when the key is read
    // as a bool, and then the caller's fallback is returned.
    std::ofstream(file) << R"({"developerMode": "perhaps"})";
    Settings::Load(data, "settings.json", {});
    EXPECT_FALSE(Settings::GetBool("developerMode", false));
    EXPECT_TRUE(engine::LogCapture::Contains("setting 'developerMode': \"perhaps\" is not true or false"));
}

// Nothing writes to the pipe, so a plain blocking open for reading would wait for ever; the file's
// kind has to be found out first.
TEST(Settings, AFolderOrPipeInPlaceOfTheFileIsNamedAndTheDefaultsHold) {
    struct Case {
        const char* kind;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        engine::test::TempFolder content;
        // Must come before the world is built, because its constructor reads the settings.
        c.make(content.File("settings.json"));
        engine::WorldOptions options;
        options.contentDir = content.Path();
        options.settings["links.socialLike"] = "https://flag.example";
        engine::LogCapture::Clear();
        engine::World world(options);
        // Exactly one line: the problem is reported once and causes no further messages.
        EXPECT_EQ(engine::LogCapture::Lines().size(), 1u) << c.kind;
        EXPECT_TRUE(engine::LogCapture::Contains(content.File("settings.json") + ": not a regular file (" + c.kind +
                                                 "); using built-in settings"))
            << engine::LogCapture::Lines().back();
        EXPECT_EQ(Settings::GetString("gameName", "default"), "default");
        EXPECT_EQ(Settings::GetString("links.socialLike"), "https://flag.example") << "the overrides still hold";
    }
}

// The first world is closed before the second opens, so the flag alone makes the difference. The
// flag arrives as text and is read as a bool.
TEST(Settings, DeveloperModeComesFromTheFlagOrTheSettings) {
    {
        engine::World world;
        EXPECT_FALSE(engine::Application::isEditor());
    }
    engine::WorldOptions options;
    options.settings["developerMode"] = "true";
    engine::World world(options);
    EXPECT_TRUE(engine::Application::isEditor());
}

}  // namespace
