// The cross-promotion panel as drawn: in the main menu and in a level's HUD, from a fresh install
// fed by the bundled copy of the maker's server.
#include <cstdlib>
#include <gtest/gtest.h>

#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/crosspromo/SetNativeAd.h"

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

// The share of the install button's green in the middle of the panel's install button, as laid out.
float InstallGreen(engine::World& world, const std::vector<uint8_t>& rgba) {
    auto* panel = world.FindObjectOfType<game::SetNativeAd>();
    EXPECT_NE(panel, nullptr);
    if (!panel) return 0.0f;
    engine::Transform* button = panel->transform().Find("AdHolder/InstallButton");
    EXPECT_NE(button, nullptr);
    if (!button) return 0.0f;
    const auto c = button->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
    const glm::vec2 lo = glm::mix(glm::vec2(c[0]), glm::vec2(c[2]), 0.25f), hi = glm::mix(glm::vec2(c[0]), glm::vec2(c[2]), 0.75f);
    return GreenShare(rgba, int(lo.x), int(lo.y), int(hi.x), int(hi.y));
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
    engine::PlayerPrefs::SetInt("ConsentPopUp", 1);  // accepted on an earlier start
    world.Scenes().LoadNow(0);
    world.RunSeconds(4.5f);
    ASSERT_EQ(world.Scenes().activeSceneIndex(), 1);
    const auto menu = Picture(world, "hideout_crosspromo_menu.png");
    EXPECT_GT(InstallGreen(world, menu), 0.3f);

    world.Scenes().LoadNow(2);
    world.RunSeconds(4.0f);
    const auto level = Picture(world, "hideout_crosspromo_level.png");
    EXPECT_GT(InstallGreen(world, level), 0.3f);
}

}  // namespace
