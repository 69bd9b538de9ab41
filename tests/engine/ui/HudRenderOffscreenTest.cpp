/*
 * Opens a window on an offscreen video driver, draws a HUD scene for two frames, reads the pixels
 * back and compares chosen points with expected colours. Points are given in screen pixels from
 * the bottom-left, while the layout is in reference pixels twice as large. Text has no fixed pixel
 * to test, so its red pixels are counted over an area instead.
 */
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;  // canvas scale 0.5

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    /// Pixel at (x, y) from the bottom-left corner, as the UI counts.
    glm::ivec3 At(int x, int y) const {
        // Rows are stored from the top, so y is flipped: in a 540 × 960 picture, (0, 0) is in row
        // 959 and starts at byte 959 × 540 × 4 = 2071440.
        const uint8_t* p = &rgba[(size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }
};

void ExpectColour(const Picture& picture, glm::ivec2 at, glm::vec3 expected, const char* what) {
    const glm::ivec3 actual = picture.At(at.x, at.y);
    // Colours are compared in bytes: 0.12 becomes 30.6, rounds to 31, and anything from 25 to 37
    // passes.
    const glm::ivec3 d = glm::abs(actual - glm::ivec3(glm::round(expected * 255.0f)));
    EXPECT_LE(std::max({d.r, d.g, d.b}), 6)
        << what << " at (" << at.x << ", " << at.y << "): (" << actual.r << ", " << actual.g << ", " << actual.b << ")";
}

TEST(UiHudRendering, AHudCanvasDrawsOverTheScene) {
    // Must be set before the window opens, when SDL picks its driver. The final 0 leaves a driver
    // already chosen in the environment alone.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::LogCapture::Clear();
    engine::WorldOptions options;
    options.headless = false;  // the game's own icons from content/
    engine::World world(options);
    auto* render = world.Get<engine::RenderSystem>();
    // The result is an error message, empty on success.
    ASSERT_EQ(render->OpenWindow(kWidth, kHeight, "hud test", false), "");
    ASSERT_TRUE(world.Scenes().LoadFileNow(uitest::ScenePath("hud.json")));
    world.RunFrames(2);

    Picture picture;
    ASSERT_TRUE(render->ReadFrame(picture.rgba, picture.width, picture.height));
    ASSERT_EQ(picture.width, kWidth);
    const std::string path = ::testing::TempDir() + "hideout_ui_hud.png";
    // Written before the colour checks, so the picture is there to look at when one fails.
    EXPECT_TRUE(engine::WritePng(path, picture.width, picture.height, picture.rgba));
    std::cout << "HUD picture: " << path << "\n";

    // Reference pixels halve on this screen.
    ExpectColour(picture, {120, 950}, {0.12f, 0.16f, 0.30f}, "the top bar");
    ExpectColour(picture, {120, 470}, {0.0f, 0.0f, 0.0f}, "the clear colour where nothing is drawn");
    ExpectColour(picture, {170, 72}, {0.2f, 0.8f, 0.3f}, "the filled half of the progress bar");
    ExpectColour(picture, {370, 72}, {0.4f, 0.4f, 0.4f}, "the empty half, showing the bar behind");
    // The hint ring: 220 px at the bottom-right, filled 0.7 clockwise from the top.
    const glm::ivec2 hintCentre(kWidth - 20 - 55, 130 + 55);
    // Both points lie 50 px from the centre, inside the 55 px radius. Clockwise from the top, this
    // one is at about 53°, or 0.15 of a turn, and the next at about 307°, or 0.85, which is past
    // the 0.7 fill.
    ExpectColour(picture, hintCentre + glm::ivec2(40, 30), {1.0f, 0.55f, 0.1f}, "the swept part of the hint ring");
    ExpectColour(picture, hintCentre + glm::ivec2(-40, 30), {0.1f, 0.1f, 0.1f}, "the unswept part");
    // The objective banner at 90 % group alpha over black.
    ExpectColour(picture, {180, 580}, glm::vec3(0.95f, 0.85f, 0.55f) * 0.9f, "the faded banner");
    int redPixels = 0;  // the "-00:05" label, under the timer text
    for (int y = 800; y < 860; ++y)
        for (int x = 270; x < 420; ++x) redPixels += picture.At(x, y).r > 150 && picture.At(x, y).g < 60;
    EXPECT_GT(redPixels, 100) << "the red label's glyphs";
    // The message is built only on failure, when at least one line was captured, so front() has
    // something to return.
    EXPECT_FALSE(engine::LogCapture::Contains("error")) << engine::LogCapture::Lines().front();
}

}  // namespace
