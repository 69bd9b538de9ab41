/*
 * Draws Text elements through whole UI frames and checks the glyph texture, the vertices and the
 * log that come out. A font size is given in reference pixels and rasterised at the canvas scale,
 * so the screen size passed to UiContent affects the texture size. Textures are made while a frame
 * is gathered, so the tests call UiFrame before reading one. A refused size or font gets one log
 * line, however many frames follow.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/FrameData.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using engine::Text;

// The columns of `t` holding any glyph pixel.
int InkedColumns(const engine::Texture& t) {
    int count = 0;
    for (int x = 0; x < t.width; ++x) {
        bool inked = false;
        // Pixels are RGBA rows, so + 3 picks the alpha byte; only values above 128 count as ink,
        // which leaves out faint antialiased edges. The loop ends at a column's first inked pixel.
        for (int y = 0; y < t.height && !inked; ++y) inked = t.rgba[(size_t(y) * size_t(t.width) + size_t(x)) * 4 + 3] > 128;
        count += inked;
    }
    return count;
}

TEST(UiText, RendersItsTextIntoATextureAlignedInItsRect) {
    engine::World world(uitest::UiContent(540, 960));  // canvas scale 0.5
    engine::SceneObject* canvas = uitest::MakeCanvas(world, "Canvas");
    // At scale 0.5 this rect covers 50 to 350 across and 500 to 600 up on screen, which is where
    // the 350 and 550 below come from: (100 + 600) * 0.5 and (1000 + 100) * 0.5.
    engine::RectTransform* box = uitest::MakeBox(world, canvas->transform(), "Timer", {100, 1000}, {600, 200});
    Text* text = box->gameObject().AddComponent<Text>();
    text->text = "01:00";
    text->fontSize = 80;
    text->alignment = Text::Alignment::MiddleRight;
    text->color = {1, 0, 0, 1};

    const engine::FrameData& frame = uitest::UiFrame(world);
    ASSERT_NE(text->texture(), nullptr);
    const engine::Texture& glyphs = *text->texture();
    EXPECT_NEAR(glyphs.height, 47, 6) << "80 reference pixels at half scale";
    EXPECT_GT(InkedColumns(glyphs), glyphs.width / 2);
    // One quad as two triangles, not one per letter: the whole string is a single texture.
    ASSERT_EQ(frame.uiVertices.size(), 6u);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const auto& v : frame.uiVertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        EXPECT_EQ(v.color, glm::vec4(1, 0, 0, 1));
    }
    EXPECT_NEAR(hi.x, 350.0f, 0.5f) << "right-aligned to the rect's right edge";
    EXPECT_NEAR((lo.y + hi.y) / 2, 550.0f, 0.5f) << "vertically centred";
    EXPECT_EQ(lo, glm::round(lo)) << "on whole pixels";
    EXPECT_NEAR(hi.x - lo.x, float(glyphs.width), 0.01f) << "one texel per screen pixel";

    // Copied as a number, since the same texture object may be redrawn in place and glyphs.version
    // would then change with it.
    const uint32_t version = glyphs.version;
    text->color = {0, 1, 0, 1};
    uitest::UiFrame(world);
    EXPECT_EQ(text->texture()->version, version) << "a new colour needs no new glyphs";
    text->text = "00:59";
    uitest::UiFrame(world);
    EXPECT_NE(text->texture()->version, version);
}

TEST(UiText, LongTextWrapsAtTheRectWidth) {
    engine::World world(uitest::UiContent());
    engine::SceneObject* canvas = uitest::MakeCanvas(world, "Canvas");
    engine::RectTransform* box = uitest::MakeBox(world, canvas->transform(), "Objective", {90, 1000}, {900, 400});
    Text* text = box->gameObject().AddComponent<Text>();
    text->text = "FIND 5 TEDDY BEARS HIDDEN SOMEWHERE IN THIS ROOM";
    text->fontSize = 60;
    uitest::UiFrame(world);
    ASSERT_NE(text->texture(), nullptr);
    EXPECT_LE(text->texture()->width, 900);
    // At 60 pixels a single line is well under 120 tall, so a greater height needs a second line.
    EXPECT_GT(text->texture()->height, 120) << "more than one line";
}

TEST(UiText, AFontSizeOverTheLimitIsRefusedOnceAndTheRestStillDraws) {
    engine::World world(uitest::UiContent());  // canvas scale 1: font sizes are pixels
    engine::SceneObject* canvas = uitest::MakeCanvas(world, "Canvas");
    Text* huge = uitest::MakeBox(world, canvas->transform(), "Huge", {0, 0}, {1000, 1000})->gameObject().AddComponent<Text>();
    huge->text = "A";
    huge->fontSize = 1000000;
    Text* fine = uitest::MakeBox(world, canvas->transform(), "Fine", {0, 1200}, {1000, 200})->gameObject().AddComponent<Text>();
    fine->text = "B";
    // Exactly the limit, so the check has to refuse sizes above it but not the limit itself.
    fine->fontSize = engine::FontCache::kMaxPixelSize;

    engine::LogCapture::Clear();
    for (int frame = 0; frame < 3; ++frame) uitest::UiFrame(world);
    EXPECT_EQ(huge->texture(), nullptr);
    EXPECT_EQ(engine::LogCapture::Lines().size(), 1u) << "one line, not one a frame";
    EXPECT_TRUE(engine::LogCapture::Contains("Text: a font size of 1000000 pixels is over the limit of 1024; that text is not drawn"));
    ASSERT_NE(fine->texture(), nullptr) << "the largest size allowed still draws";
    EXPECT_GT(fine->texture()->height, 1000);
}

TEST(UiText, AFontFileThatCannotBeOpenedIsNamedOnce) {
    struct Case {
        const char* kind;
        void (*make)(const std::string& path);
        const char* message;
    };
    // Opening a pipe for reading normally waits until something opens it for writing, so the
    // file's kind has to be checked first or this case would hang.
    const Case cases[] = {
        {"pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "face.ttf: not a regular file (a pipe)"},
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "face.ttf: not a regular file (a folder)"},
        {"not a font", [](const std::string& path) { std::ofstream(path) << "plain text"; }, "face.ttf: not a font SDL_ttf can open"},
    };
    for (const Case& c : cases) {
        engine::test::TempFolder fonts;
        c.make(fonts.File("face.ttf"));
        // Set before the world is made, so this case's world sees it, and unset before the checks,
        // so a later test does not pick it up.
        setenv("HIDEOUT_FONT", fonts.File("face.ttf").c_str(), 1);
        engine::World world(uitest::UiContent());
        engine::SceneObject* canvas = uitest::MakeCanvas(world, "Canvas");
        for (const char* name : {"Small", "Large"}) {
            Text* text = uitest::MakeBox(world, canvas->transform(), name, {0, 0}, {500, 500})->gameObject().AddComponent<Text>();
            text->text = name;
            // Two sizes, 20 and 80, because a failure remembered per size would log twice.
            text->fontSize = name[0] == 'S' ? 20 : 80;
        }
        engine::LogCapture::Clear();
        for (int frame = 0; frame < 3; ++frame) uitest::UiFrame(world);
        unsetenv("HIDEOUT_FONT");
        EXPECT_EQ(engine::LogCapture::Lines().size(), 1u) << c.kind << ": one line for every size and frame";
        EXPECT_TRUE(engine::LogCapture::Contains(fonts.File(c.message))) << c.kind << ": " << engine::LogCapture::Lines().front();
    }
}

}  // namespace
