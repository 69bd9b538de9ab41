// The cross-promotion panel as drawn: in the main menu and in a level's HUD, from a fresh install
// fed by the bundled copy of the maker's server.
#include <cstdlib>
#include <gtest/gtest.h>

#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;  // canvas scale 0.5

// The share of pixels in the rectangle (from the bottom-left, as the UI counts) that are the
// install button's green.
float GreenShare(const std::vector<uint8_t>& rgba, int x0, int y0, int x1, int y1) {
    int green = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const uint8_t* p = &rgba[(size_t(kHeight - 1 - y) * kWidth + size_t(x)) * 4];
            green += p[1] > p[0] + 60 && p[1] > p[2] + 60;
        }
    return float(green) / float(all);
}

std::vector<uint8_t> Picture(engine::World& world, const std::string& name) {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    EXPECT_TRUE(world.Get<engine::RenderSystem>()->ReadFrame(rgba, width, height));
    const std::string path = ::testing::TempDir() + name;
    EXPECT_TRUE(engine::WritePng(path, width, height, rgba));
    std::cout << "picture: " << path << "\n";
    return rgba;
}

TEST(CrossPromoPanelRendering, TheMenuAndTheLevelHudShowAPromotedApp) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WorldOptions options;
    options.headless = false;
    engine::World world(options);
    ASSERT_EQ(world.Get<engine::RenderSystem>()->OpenWindow(kWidth, kHeight, "cross-promotion", false), "");
    world.Scenes().LoadNow(0);
    world.RunSeconds(4.5f);
    ASSERT_EQ(world.Scenes().activeSceneIndex(), 1);
    const auto menu = Picture(world, "hideout_crosspromo_menu.png");
    // The menu's panel: 430 x 90 pixels centred 160 above the bottom; its install button at the right.
    EXPECT_GT(GreenShare(menu, 365, 124, 475, 158), 0.3f);

    world.Scenes().LoadNow(2);
    world.RunSeconds(4.0f);
    const auto level = Picture(world, "hideout_crosspromo_level.png");
    // The HUD's panel: bottom left, above the icons of the objects to find.
    EXPECT_GT(GreenShare(level, 200, 144, 310, 178), 0.3f);
}

}  // namespace
