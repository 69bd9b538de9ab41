// The main page's environment strip in the shipped menu.
#include <gtest/gtest.h>

#include "game/frontend/MenuFixture.h"
#include "engine/ui/Image.h"
#include "game/frontend/ModeSelection.h"

namespace {

using menu_test::Menu;

// A loaded menu with its strip at rest. The world inside `menu` owns the ModeSelection object, so
// `modes` is valid just as long as this struct lives.
struct Strip {
    Menu menu;
    game::ModeSelection* modes = nullptr;

    Strip() {
        menu.Load();
        modes = menu.world.FindObjectOfType<game::ModeSelection>();
        // Slightly longer than the one-second slide, so each test starts from a settled position.
        menu.world.RunSeconds(1.1f);
    }
    glm::vec3 position() const { return modes->envParent->transform().position(); }
    float alpha(const std::string& button) const {
        return menu.Object("MainPage/" + button)->GetComponent<engine::Image>()->color.a;
    }
};

TEST(ModeSelection, EveryVisitOpensOnTheFirstEnvironmentWithPlayShown) {
    Strip strip;
    EXPECT_EQ(strip.modes->moveCount, 1);
    EXPECT_EQ(strip.position(), strip.modes->envOnePos);
    EXPECT_TRUE(strip.menu.Object("MainPage/PlayButton")->activeSelf());
    EXPECT_FALSE(strip.menu.Object("LockedMode")->activeSelf());
    // The chosen environment's button is the half-transparent one; the other stays opaque.
    EXPECT_FLOAT_EQ(strip.alpha("Env1Button"), 0.5f);
    EXPECT_FLOAT_EQ(strip.alpha("Env2Button"), 1.0f);
}

TEST(ModeSelection, TheSecondEnvironmentIsLockedAndHidesPlay) {
    Strip strip;
    strip.menu.Tap("MainPage/Env2Button");
    strip.menu.world.RunSeconds(1.1f);
    EXPECT_EQ(strip.position(), strip.modes->envTwoPos) << "the last step lands exactly";
    EXPECT_FALSE(strip.menu.Object("MainPage/PlayButton")->activeSelf());
    EXPECT_TRUE(strip.menu.Object("LockedMode")->activeSelf());
    EXPECT_FLOAT_EQ(strip.alpha("Env1Button"), 1.0f);
    EXPECT_FLOAT_EQ(strip.alpha("Env2Button"), 0.5f);
}

TEST(ModeSelection, SwitchingBackWithinASecondSlidesBackFromWhereItWas) {
    Strip strip;
    // Called directly because Tap runs frames of its own, which would blur the half-second timing.
    strip.modes->Modemanager(game::ModeSelection::ModeType::EnvTwo);
    strip.menu.world.RunSeconds(0.5f);
    const glm::vec3 reached = strip.position();
    const float halfWay = glm::distance(reached, strip.modes->envOnePos);
    // The slide must have covered over a fifth of the way before it is reversed, or the distances
    // compared below would mean little.
    ASSERT_GT(halfWay, 0.2f * glm::distance(strip.modes->envOnePos, strip.modes->envTwoPos));

    strip.modes->Modemanager(game::ModeSelection::ModeType::EnvOne);
    strip.menu.world.Frame();
    const glm::vec3 next = strip.position();
    // One frame may move the strip by less than a twentieth of the way back; a restart from the
    // second environment's end would move it much further.
    EXPECT_LT(glm::distance(next, reached), 0.05f * halfWay) << "no jump: it goes on from the point reached";
    EXPECT_LT(glm::distance(next, strip.modes->envOnePos), halfWay) << "and heads back";
    strip.menu.world.RunSeconds(1.0f);
    EXPECT_EQ(strip.position(), strip.modes->envOnePos);
}

TEST(ModeSelection, ARepeatedPressChangesNothing) {
    Strip strip;
    strip.modes->Modemanager(game::ModeSelection::ModeType::EnvTwo);
    strip.menu.world.RunSeconds(0.6f);
    const auto slide = strip.modes->currentSlide;
    strip.modes->Modemanager(game::ModeSelection::ModeType::EnvTwo);
    EXPECT_EQ(strip.modes->currentSlide, slide) << "the slide is not restarted";
    EXPECT_FLOAT_EQ(strip.alpha("Env2Button"), 0.5f);
    // 0.6 + 0.5 = 1.1 seconds since the first press, enough for its slide to end. A slide
    // restarted by the second press would be just half done here.
    strip.menu.world.RunSeconds(0.5f);
    EXPECT_EQ(strip.position(), strip.modes->envTwoPos) << "it ends when the first press's slide ends";
}

}  // namespace
