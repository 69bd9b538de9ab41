/*
 * Builds a canvas with one image per world, renders a UI frame and inspects the resulting geometry
 * without drawing any pixels. One test goes through the fill methods and origins, comparing
 * covered area and two probe points; the other follows a sprite, its colour and a group's alpha
 * into the vertices. Probe points are written as fractions of the image, so they do not depend on
 * its place on screen.
 */
#include <gtest/gtest.h>

#include "engine/render/FrameData.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using engine::Image;
using Method = Image::FillMethod;

// The image spans 400 × 400 screen pixels from (340, 760): centre (540, 960).
constexpr glm::vec2 kMin(340, 760);
constexpr float kSide = 400.0f;
// At(0.5, 0.5) is (340 + 200, 760 + 200) = (540, 960); values outside 0 to 1 fall outside the
// image.
glm::vec2 At(float u, float v) { return kMin + glm::vec2(u, v) * kSide; }

TEST(UiImage, AFilledImageCoversItsFillAmount) {
    struct Case {
        const char* name;
        Method method;
        int origin;
        float amount;
        // Area alone cannot tell which side was filled, so one point must be covered and the other
        // not.
        glm::vec2 inside, outside;
    };
    // Filled 0.6 from the right, the image covers u from 0.4 to 1, so 0.45 is in and 0.35 out. The
    // radial amounts are multiples of an eighth because only then does a sweep over a square cover
    // exactly that share of its area. Five eighths from the left pass the top and the right and
    // stop at the bottom-right diagonal.
    const Case cases[] = {
        {"horizontal from the left", Method::Horizontal, 0, 0.25f, At(0.2f, 0.5f), At(0.3f, 0.5f)},
        {"horizontal from the right", Method::Horizontal, 1, 0.6f, At(0.45f, 0.9f), At(0.35f, 0.9f)},
        {"vertical from the bottom", Method::Vertical, 0, 0.5f, At(0.5f, 0.45f), At(0.5f, 0.55f)},
        {"vertical from the top", Method::Vertical, 1, 0.3f, At(0.1f, 0.75f), At(0.1f, 0.65f)},
        // Radial fills sweep clockwise from their origin.
        {"radial from the bottom", Method::Radial360, 0, 0.25f, At(0.25f, 0.25f), At(0.75f, 0.25f)},
        {"radial from the right", Method::Radial360, 1, 0.25f, At(0.75f, 0.25f), At(0.75f, 0.75f)},
        {"radial from the top", Method::Radial360, 2, 0.5f, At(0.75f, 0.25f), At(0.25f, 0.25f)},
        {"radial from the left, five eighths", Method::Radial360, 3, 0.625f, At(0.9f, 0.35f), At(0.6f, 0.1f)},
        {"radial, full", Method::Radial360, 0, 1.0f, At(0.9f, 0.9f), At(1.1f, 0.5f)},
        {"empty", Method::Horizontal, 0, 0.0f, At(-1, -1), At(0.5f, 0.5f)},
    };
    for (const Case& c : cases) {
        engine::World world(uitest::UiContent());
        engine::SceneObject* canvas = uitest::MakeCanvas(world, "Canvas");
        Image* image = uitest::MakeImage(world, canvas->transform(), "Fill", kMin, {kSide, kSide});
        image->type = Image::Type::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        const engine::FrameData& frame = uitest::UiFrame(world);
        // A quarter fill, for example, gives 0.25 × 160000 = 40000 square pixels.
        EXPECT_NEAR(uitest::UiArea(frame), c.amount * kSide * kSide, 1.0f) << c.name;
        // An empty image has no inside point; the one in its row is a filler and is not checked.
        if (c.amount > 0.0f) {
            EXPECT_TRUE(uitest::UiCovers(frame, c.inside)) << c.name;
        }
        EXPECT_FALSE(uitest::UiCovers(frame, c.outside)) << c.name;
    }
}

TEST(UiImage, TheSpriteColourAndGroupAlphaReachTheVertices) {
    engine::World world(uitest::UiContent());
    // Every byte is 255, so the texture is opaque white, and its 4 × 2 size gives the 2:1 shape.
    auto texture = std::make_shared<engine::Texture>(4, 2, std::vector<uint8_t>(4 * 2 * 4, 255));
    // Registered under the name that Load asks for below, so no file is needed.
    world.Resources().Add(typeid(engine::Sprite), "wide", engine::Sprite::Whole("wide", texture));
    engine::SceneObject* canvas = uitest::MakeCanvas(world, "Canvas");
    canvas->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    Image* image = uitest::MakeImage(world, canvas->transform(), "Icon", kMin, {kSide, kSide});
    image->sprite = engine::Resources::Load<engine::Sprite>("wide");
    image->color = {1.0f, 0.5f, 0.0f, 0.8f};
    image->preserveAspect = true;

    const engine::FrameData& frame = uitest::UiFrame(world);
    ASSERT_EQ(frame.uiBatches.size(), 1u);
    EXPECT_EQ(frame.uiBatches[0].texture, texture.get());
    // The sprite becomes 400 × 200 inside the 400 × 400 square, an area of 80000.
    EXPECT_NEAR(uitest::UiArea(frame), kSide * kSide / 2, 1.0f) << "a 2:1 sprite fits the square at half height";
    EXPECT_TRUE(uitest::UiCovers(frame, At(0.5f, 0.4f))) << "placed by the pivot, here the bottom";
    EXPECT_FALSE(uitest::UiCovers(frame, At(0.5f, 0.6f)));
    const glm::vec4 c = frame.uiVertices.front().color;
    // Green stays at 0.5 and is not multiplied by the alpha of 0.4, which would give 0.2.
    EXPECT_NEAR(c.g, 0.5f, 1e-5f);
    EXPECT_NEAR(c.a, 0.4f, 1e-5f) << "colour alpha × group alpha";
}

}  // namespace
