/*
 * Sets anchors, pivots, positions and sizes on UI boxes, runs a frame so the layout is computed,
 * and compares the resulting corners with screen pixels worked out by hand. The tests cover single
 * boxes on several screens, a canvas that expands to fit, nested boxes, and the two-way link
 * between a box's transform and its anchored position. A change shows in the corners only after
 * the next frame, so each check follows a call to Frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using engine::RectTransform;

// The tolerance of 0.01 pixel absorbs float rounding and nothing more.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

struct LayoutCase {
    const char* name;
    glm::ivec2 screen;
    // Anchors and pivot are fractions of the parent and of the box itself; position and size are
    // in canvas units, which the canvas scale turns into pixels.
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec2 expectedMin, expectedMax;  // screen pixels
};

TEST(UiLayout, AnchorsPivotAndSizePlaceTheRectOnScreen) {
    // In the first row the pivot is the box's top-right corner, at (1080 - 40, 1920 - 40) = (1040,
    // 1880), and 200 less each way gives (840, 1680). Where anchors are apart, sizeDelta is added
    // to the stretched size: the bottom bar is 1080 - 100 = 980 wide. The last row puts the pivot
    // at (100, 1440 - 100) units, which times 0.75 is (75, 1005).
    const LayoutCase cases[] = {
        {"top-right corner", {1080, 1920}, {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {200, 200}, {840, 1680}, {1040, 1880}},
        {"same at half resolution", {540, 960}, {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {200, 200}, {420, 840}, {520, 940}},
        {"centred", {1080, 1920}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {300, 100}, {390, 1010}, {690, 1110}},
        {"bottom bar with margins", {1080, 1920}, {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-100, 150}, {50, 20}, {1030, 170}},
        // Square screen: scale 0.75 (halfway in log space between 1 and 0.5625), canvas 1440 × 1440.
        {"stretched on a square screen", {1080, 1080}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {1080, 1080}},
        {"pinned on a square screen", {1080, 1080}, {0, 1}, {0, 1}, {0, 1}, {100, -100}, {200, 200}, {75, 855}, {225, 1005}},
    };
    for (const LayoutCase& c : cases) {
        engine::World world(uitest::UiContent(c.screen.x, c.screen.y));
        engine::SceneObject* canvas = uitest::MakeCanvas(world, "Canvas");
        RectTransform* rt = uitest::MakeBox(world, canvas->transform(), "Box", {}, {});
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        world.Frame();
        const auto corners = rt->GetWorldCorners();
        // Corner 0 is the bottom-left and corner 2 the top-right, so these two fix the whole rect.
        ExpectNear(corners[0], c.expectedMin, c.name);
        ExpectNear(corners[2], c.expectedMax, c.name);
        // For the bottom bar, with pivot (0.5, 0), this is (50 + 980 × 0.5, 20) = (540, 20).
        const glm::vec2 pivotPoint = c.expectedMin + (c.expectedMax - c.expectedMin) * c.pivot;
        ExpectNear(rt->transform().position(), pivotPoint, std::string(c.name) + ": the transform sits on the pivot");
    }
}

TEST(UiLayout, AnExpandingCanvasKeepsTheWholeReferenceRectOnEveryScreen) {
    struct Case {
        glm::ivec2 screen;
        float scale;
    };
    // The scale is the smaller of width / 1080 and height / 1920. For 960 × 540 these are 0.889
    // and 0.281, so the height decides; for 1080 × 2400 they are 1 and 1.25, so the width does.
    for (const Case c : {Case{{540, 960}, 0.5f}, Case{{960, 540}, 540.0f / 1920}, Case{{1080, 2400}, 1.0f}}) {
        engine::World world(uitest::UiContent(c.screen.x, c.screen.y));
        engine::SceneObject* canvas = uitest::MakeCanvas(world, "Canvas");
        canvas->GetComponent<engine::Canvas>()->screenMatchMode = engine::Canvas::ScreenMatchMode::Expand;
        // A centred box of the full reference size fits on screen only if the scale is small
        // enough in both directions.
        RectTransform* rt = uitest::MakeBox(world, canvas->transform(), "Reference", {}, {1080, 1920});
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
        world.Frame();
        const std::string what = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y);
        EXPECT_FLOAT_EQ(canvas->GetComponent<engine::Canvas>()->scaleFactor(), c.scale) << what;
        const auto corners = rt->GetWorldCorners();
        EXPECT_GE(corners[0].x, -0.01f) << what;
        EXPECT_GE(corners[0].y, -0.01f) << what;
        EXPECT_LE(corners[2].x, c.screen.x + 0.01f) << what;
        EXPECT_LE(corners[2].y, c.screen.y + 0.01f) << what;
    }
}

TEST(UiLayout, ChildrenFollowTheirParentRect) {
    engine::World world(uitest::UiContent());
    engine::SceneObject* canvas = uitest::MakeCanvas(world, "Canvas");
    RectTransform* panel = uitest::MakeBox(world, canvas->transform(), "Panel", {340, 760}, {400, 400});
    RectTransform* badge = uitest::MakeBox(world, panel->transform(), "Badge", {}, {100, 50});
    // Anchor and pivot are both the top-right corner, so the badge's corner lands on the panel's:
    // (340 + 400, 760 + 400) = (740, 1160).
    badge->anchorMin = badge->anchorMax = badge->pivot = {1, 1};
    world.Frame();
    ExpectNear(badge->GetWorldCorners()[2], {740, 1160}, "pinned to the panel's top-right corner");

    // The panel's left edge stays at 340, so its right edge moves to 940.
    panel->sizeDelta = {600, 400};
    world.Frame();
    ExpectNear(badge->GetWorldCorners()[2], {940, 1160}, "the badge follows a wider panel");
}

TEST(UiLayout, MovingTheTransformInScreenPixelsMovesTheElement) {
    engine::World world(uitest::UiContent());
    // A canvas below a moved, scaled 3D object still covers the screen.
    engine::SceneObject* holder = world.CreateObject("Holder");
    // If this offset or scale reached the canvas, the box below would not be centred at (540,
    // 960).
    holder->transform().SetPosition({5, 5, 5});
    holder->transform().SetLocalScale(glm::vec3(3.0f));
    engine::SceneObject* canvas = uitest::MakeCanvas(world, "Canvas");
    canvas->transform().SetParent(&holder->transform(), false);
    RectTransform* cross = uitest::MakeBox(world, canvas->transform(), "Cross", {}, {100, 100});
    cross->anchorMin = cross->anchorMax = cross->pivot = {0.5f, 0.5f};
    world.Frame();
    ExpectNear(cross->transform().position(), {540, 960}, "centred");

    // Nothing touches anchoredPosition here. The next frame has to notice the moved transform and
    // derive the field from it, (300 - 540, 400 - 960), and not put the box back in the centre.
    cross->transform().SetPosition({300, 400, 0});
    world.Frame();
    ExpectNear(cross->transform().position(), {300, 400}, "the move stays");
    ExpectNear(cross->anchoredPosition, {-240, -560}, "and is read back as the anchored position");
    ExpectNear(cross->GetWorldCorners()[0], {250, 350}, "the rect is around the new pivot point");

    // Twice the size about (300, 400) spans (200, 300) to (400, 500). The point (395, 495) is
    // inside only because of the scale, since the unscaled rect ends at (350, 450).
    cross->transform().SetLocalScale(glm::vec3(2.0f));
    world.Frame();
    ExpectNear(cross->GetWorldCorners()[0], {200, 300}, "scaled about the pivot");
    EXPECT_TRUE(cross->ContainsScreenPoint({395, 495}));
    EXPECT_FALSE(cross->ContainsScreenPoint({405, 400}));

    // The opposite direction: now the field has changed and the transform must follow, although
    // the transform was the last to be moved by hand.
    cross->anchoredPosition = {0, 0};
    world.Frame();
    ExpectNear(cross->transform().position(), {540, 960}, "a new anchored position moves the transform");
}

}  // namespace
