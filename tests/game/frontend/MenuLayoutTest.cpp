// Every page of the shipped menu and the consent prompt on four screen shapes: each button lies
// on screen, is at least a fingertip large, overlaps no other and takes a tap at its centre.
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/frontend/ConscentPopup.h"
#include "game/frontend/MenuFixture.h"

namespace {

constexpr float kFingertip = 44.0f;  // screen pixels on the shortest side

struct Box {
    std::string name;
    glm::vec2 min, max;
};

// Checks each button under the page on its own for position, size and reach, then compares the
// collected boxes in pairs. The text in `what` goes into each message, so a failure names the
// screen shape and page. A button whose centre hits nothing ends the function early, before the
// pair check.
void ExpectUsable(engine::World& world, engine::SceneObject& page, const std::string& what) {
    const glm::vec2 screen(world.options().screenWidth, world.options().screenHeight);
    std::vector<Box> boxes;
    for (engine::Button* button : page.GetComponentsInChildren<engine::Button>()) {
        const auto corners = button->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
        // Two opposite corners serve as minimum and maximum, which describes the button fully as
        // long as it is not rotated.
        boxes.push_back({button->gameObject().name, glm::vec2(corners[0]), glm::vec2(corners[2])});
        const Box& b = boxes.back();
        const std::string where = what + ": " + b.name;
        EXPECT_GE(b.min.x, 0.0f) << where;
        EXPECT_GE(b.min.y, 0.0f) << where;
        EXPECT_LE(b.max.x, screen.x) << where;
        EXPECT_LE(b.max.y, screen.y) << where;
        // The shorter side decides: a 200 by 40 button fails, however wide it is.
        EXPECT_GE(std::min(b.max.x - b.min.x, b.max.y - b.min.y), kFingertip) << where;
        engine::Graphic* hit = world.Get<engine::UiSystem>()->Raycast((b.min + b.max) * 0.5f);
        ASSERT_NE(hit, nullptr) << where;
        // The ray may hit a child of the button, such as its label, so the walk goes up from the
        // hit. Reaching the button means the tap is its own; running out of parents means
        // something else lies on top.
        const engine::Transform* t = &hit->transform();
        while (t && t != &button->transform()) t = t->parent();
        EXPECT_NE(t, nullptr) << where << " is covered by " << hit->gameObject().name;
    }
    // A page without buttons would otherwise pass with nothing checked.
    EXPECT_GE(boxes.size(), 1u) << what;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            // The comparisons are strict, so boxes that merely share an edge, one ending at x =
            // 100 and the next starting there, do not overlap.
            const bool overlap = a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
            EXPECT_FALSE(overlap) << what << ": " << a.name << " and " << b.name;
        }
}

// The parameter is the screen size in pixels, x for width and y for height.
class MenuLayout : public testing::TestWithParam<glm::ivec2> {
protected:
    std::string shape() const { return std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y); }
};

// The character page is checked in two states, because its buttons differ between a character
// still to buy and one already owned.
TEST_P(MenuLayout, TheMainPageAndTheCharacterPage) {
    menu_test::Menu menu(GetParam().x, GetParam().y);
    engine::PlayerPrefs::SetInt("PlayerCash", 1000);
    menu.Load();
    ExpectUsable(menu.world, *menu.Object("MainPage"), shape() + " main page");
    menu.Tap("MainPage/ShopButton");
    ExpectUsable(menu.world, *menu.Object("CharacterPage"), shape() + " character page, buy");
    menu.Tap("CharacterPage/Previous");  // back on the owned first character
    ExpectUsable(menu.world, *menu.Object("CharacterPage"), shape() + " character page, select");
}

TEST_P(MenuLayout, TheSettingsPanelAndTheRatingPopUp) {
    menu_test::Menu menu(GetParam().x, GetParam().y);
    // The next load becomes visit 4, which together with the link below opens the rating pop-up.
    engine::PlayerPrefs::SetInt("EnableCount", 3);
    engine::PlayerPrefs::SetString("RateURL", "https://example.com/rate");
    menu.Load();
    ExpectUsable(menu.world, *menu.Object("RatePanel"), shape() + " rating pop-up");
    // The pop-up is dismissed first, since the next tap is a real touch and has to reach the page
    // behind it.
    menu.Tap("RatePanel/Window/Later");
    menu.Tap("MainPage/SettingsButton");
    ExpectUsable(menu.world, *menu.Object("SettingsPanel"), shape() + " settings");
}

TEST_P(MenuLayout, TheConsentPrompt) {
    // The prompt is in scene 0, while Menu::Load brings in scene 1, so this test builds its world
    // itself.
    engine::World world(menu_test::Screen(GetParam().x, GetParam().y));
    ASSERT_TRUE(world.Scenes().LoadNow(0));
    world.Frame();
    auto* popup = world.FindObjectOfType<game::ConscentPopup>();
    ASSERT_NE(popup, nullptr);
    ExpectUsable(world, popup->gameObject(), shape() + " consent");
}

// The third size is landscape and the last a tall portrait. Test names may hold only letters,
// digits and underscores, so the sizes are joined with an "x", as in 540x960.
INSTANTIATE_TEST_SUITE_P(Screens, MenuLayout,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(960, 540),
                                         glm::ivec2(1080, 2400)),
                         [](const auto& screen) { return std::to_string(screen.param.x) + "x" + std::to_string(screen.param.y); });

}  // namespace
