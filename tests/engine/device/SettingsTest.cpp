#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace {

using engine::Settings;

TEST(Settings, FileValuesFlagsAndEnvironmentInThatOrderOfStrength) {
    engine::WorldOptions options;
    options.settings["links.socialLike"] = "https://flag.example";
    engine::World world(options);
    const std::string file = world.dataDir() + "/settings.json";
    std::ofstream(file) << R"({"gameName": "Hideout", "links": {"privacyPolicy": "https://file.example", "socialLike": "https://file.example"}, "volume": 0.5})";
    Settings::Load(file, options.settings);
    EXPECT_EQ(Settings::GetString("gameName"), "Hideout");
    EXPECT_EQ(Settings::GetString("links.privacyPolicy"), "https://file.example");
    EXPECT_EQ(Settings::GetString("links.socialLike"), "https://flag.example");
    EXPECT_FLOAT_EQ(Settings::GetFloat("volume", 1.0f), 0.5f);
    EXPECT_EQ(Settings::GetString("missing", "fallback"), "fallback");

    setenv("HIDEOUT_LINKS_PRIVACYPOLICY", "https://env.example", 1);
    EXPECT_EQ(Settings::GetString("links.privacyPolicy"), "https://env.example");
    unsetenv("HIDEOUT_LINKS_PRIVACYPOLICY");
}

TEST(Settings, AMalformedFileIsNamedAndTheDefaultsHold) {
    engine::World world;
    const std::string file = world.dataDir() + "/settings.json";
    struct Case {
        const char* json;
        const char* message;
    };
    for (Case c : {Case{"{\"gameName\": ", "settings.json: not a JSON object"},
                   Case{"{\"links\": {\"socialLike\": null}}", "settings.json: field 'links.socialLike'"}}) {
        std::ofstream(file) << c.json;
        engine::LogCapture::Clear();
        Settings::Load(file, {});
        EXPECT_TRUE(engine::LogCapture::Contains(c.message)) << c.json;
        EXPECT_EQ(Settings::GetString("links.socialLike", "default"), "default");
    }
    std::ofstream(file) << R"({"developerMode": "perhaps"})";
    Settings::Load(file, {});
    EXPECT_FALSE(Settings::GetBool("developerMode", false));
    EXPECT_TRUE(engine::LogCapture::Contains("setting 'developerMode': \"perhaps\" is not true or false"));
}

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
