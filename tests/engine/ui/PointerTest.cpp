/*
 * Checks which UI element gets a press and what a button does with it, by scripting taps, holds
 * and drags and then running the world frame by frame. Clicks are counted by a Recorder bound to
 * the button's onClick, and pressTakenByUi tells whether the press belongs to the UI or to the
 * game. Input has to be queued before the frames that play it: the first frame presses, and the
 * click runs on the later frame that releases.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Recorder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::Image;
using test::Recorder;

// The recorder gets an object of its own, outside the canvas, so hiding a button or its group
// leaves the counter alone. The world owns it, so the pointer is good for as long as the world
// lives.
Recorder* ClickCounter(engine::World& world, Button& button, const std::string& label) {
    auto* recorder = world.CreateObject(label + " listener")->AddComponent<Recorder>();
    recorder->label = label;
    engine::OperationCall call;
    call.target = recorder;
    call.operation = "Hit";
    button.onClick.push_back(call);
    return recorder;
}

// A full-screen backdrop button, a button in the middle and, drawn after them, a cover over the
// middle button under its own canvas group.
struct Stack {
    // Siblings made later are drawn on top, so Back, Front and CoverGroup must be made in this
    // order. Front spans 400 to 680 by 800 to 1080 and Cover 350 to 730 by 750 to 1130, so both
    // are centred on (540, 940). CoverGroup has no Image, which leaves Cover as the one thing in
    // it that can take a press.
    explicit Stack(engine::World& world) {
        engine::SceneObject* canvas = uitest::MakeCanvas(world, "Canvas");
        Image* back = uitest::MakeImage(world, canvas->transform(), "Back", {0, 0}, {1080, 1920});
        backClicks = ClickCounter(world, *back->gameObject().AddComponent<Button>(), "back");
        Image* front = uitest::MakeImage(world, canvas->transform(), "Front", {400, 800}, {280, 280});
        frontClicks = ClickCounter(world, *front->gameObject().AddComponent<Button>(), "front");
        group = uitest::MakeBox(world, canvas->transform(), "CoverGroup", {0, 0}, {1080, 1920})->gameObject().AddComponent<CanvasGroup>();
        cover = uitest::MakeImage(world, group->transform(), "Cover", {350, 750}, {380, 380});
        coverButton = cover->gameObject().AddComponent<Button>();
        coverClicks = ClickCounter(world, *coverButton, "cover");
    }
    Recorder *backClicks, *frontClicks, *coverClicks;
    CanvasGroup* group;
    Image* cover;
    Button* coverButton;
};

TEST(UiPointer, APressGoesToTheTopmostElementThatTakesIt) {
    struct Case {
        const char* name;
        std::function<void(Stack&)> change;
        glm::vec2 point;
        const char* clicked;  // label of the recorder clicked, or "" for none
    };
    const glm::vec2 middle(540, 940);
    // The two cases that expect no click hold the main rule: a disabled button still stops the
    // press, so it does not fall through to Front. The other changes take the cover out of the way
    // altogether.
    const Case cases[] = {
        {"the cover is on top", [](Stack&) {}, middle, "cover"},
        {"the cover is no raycast target", [](Stack& s) { s.cover->raycastTarget = false; }, middle, "front"},
        {"the cover is faded out", [](Stack& s) { s.group->alpha = 0.0f; }, middle, "front"},
        {"the cover lets presses through", [](Stack& s) { s.group->blocksRaycasts = false; }, middle, "front"},
        {"the cover is hidden", [](Stack& s) { s.cover->gameObject().SetActive(false); }, middle, "front"},
        {"the cover's group is not interactable", [](Stack& s) { s.group->interactable = false; }, middle, ""},
        {"the cover's button is not interactable", [](Stack& s) { s.coverButton->interactable = false; }, middle, ""},
        {"outside the cover", [](Stack&) {}, glm::vec2(100, 100), "back"},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps one case's change and click counts out of the next.
        engine::World world(uitest::UiContent());
        Stack stack(world);
        c.change(stack);
        world.Get<engine::InputSystem>()->scripted().Tap(c.point);
        world.RunFrames(2);
        EXPECT_TRUE(world.Get<engine::UiSystem>()->pressTakenByUi()) << c.name;
        // A std::string, since == on two char pointers would compare addresses, not letters.
        const std::string clicked = c.clicked;
        EXPECT_EQ(stack.backClicks->hits, clicked == "back" ? 1 : 0) << c.name;
        EXPECT_EQ(stack.frontClicks->hits, clicked == "front" ? 1 : 0) << c.name;
        EXPECT_EQ(stack.coverClicks->hits, clicked == "cover" ? 1 : 0) << c.name;
    }
}

TEST(UiPointer, AHigherSortOrderCanvasDrawsAndTakesPressesOnTop) {
    engine::World world(uitest::UiContent());
    // The popup is made before the HUD, so creation order would put the HUD on top; it takes the
    // sort order, 5 against 0, to bring the shade over it.
    engine::SceneObject* popup = uitest::MakeCanvas(world, "Popup", 5);
    engine::SceneObject* hud = uitest::MakeCanvas(world, "Hud", 0);
    Image* shade = uitest::MakeImage(world, popup->transform(), "Shade", {0, 0}, {1080, 1920});
    Image* pause = uitest::MakeImage(world, hud->transform(), "Pause", {800, 1700}, {200, 200});
    Recorder* pauses = ClickCounter(world, *pause->gameObject().AddComponent<Button>(), "pause");
    // (900, 1800) is the centre of Pause, which spans 800 to 1000 by 1700 to 1900. The same tap
    // counts once the shade is hidden, so the zero here is the shade's doing.
    uitest::Tap(world, {900, 1800});
    EXPECT_EQ(pauses->hits, 0) << "the popup's shade covers the HUD";

    shade->gameObject().SetActive(false);
    uitest::Tap(world, {900, 1800});
    EXPECT_EQ(pauses->hits, 1);
}

class UiButtons : public testing::Test {
protected:
    // The journal and the log outlive a single test, so both are emptied first. A failed load
    // stops here and skips the test body, which would otherwise run on unset pointers.
    void SetUp() override {
        test::Journal().clear();
        engine::LogCapture::Clear();
        ASSERT_TRUE(world.Scenes().LoadFileNow(uitest::ScenePath("buttons.json")));
        listener = world.Find("Listener")->GetComponent<Recorder>();
        button = world.Find("Pause")->GetComponent<Button>();
        image = world.Find("Pause")->GetComponent<Image>();
    }
    engine::ScriptedInput& input() { return world.Get<engine::InputSystem>()->scripted(); }
    bool taken() { return world.Get<engine::UiSystem>()->pressTakenByUi(); }

    engine::World world{uitest::UiContent()};
    Recorder* listener = nullptr;
    Button* button = nullptr;
    Image* image = nullptr;
    const glm::vec2 onButton{940, 1780};
};

TEST_F(UiButtons, OnClickBoundInTheSceneRunsOnRelease) {
    input().Tap(onButton);
    world.Frame();
    EXPECT_EQ(listener->hits, 0) << "nothing on the press";
    EXPECT_TRUE(taken());
    world.Frame();
    EXPECT_EQ(listener->hits, 1) << "the component target's operation";
    EXPECT_FLOAT_EQ(listener->lastFloat, 3.0f) << "the object target's operation, with its argument";
    EXPECT_TRUE(taken()) << "game input sees the release as the UI's too";
    world.Frame();
    EXPECT_FALSE(taken());
    EXPECT_TRUE(world.Get<engine::UiSystem>()->IsPointerOverUi(onButton));
    EXPECT_FALSE(world.Get<engine::UiSystem>()->IsPointerOverUi({100, 100}));
}

TEST_F(UiButtons, ReleasingAwayFromTheButtonDoesNotClick) {
    // The 0.2 second drag is over well inside the 0.5 seconds run, so the zero is read after the
    // release, not before it.
    input().Drag(onButton, {100, 100}, 0.2f);
    world.RunSeconds(0.5f);
    EXPECT_EQ(listener->hits, 0);

    input().Tap({100, 100});
    world.Frame();
    EXPECT_FALSE(taken()) << "a press on the scene is the game's";
}

TEST_F(UiButtons, TheTargetImageShowsTheButtonState) {
    input().Hold(onButton, 0.5f);
    // Three frames in, the 0.5 second hold is still down; the 0.6 seconds run afterwards outlast
    // it, so the second look comes after the release.
    world.RunFrames(3);
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(image->tint, button->pressedColor);
    world.RunSeconds(0.6f);
    EXPECT_EQ(image->tint, button->normalColor);
    EXPECT_EQ(listener->hits, 1) << "released over the button";

    button->interactable = false;
    world.Frame();
    EXPECT_EQ(image->tint, button->disabledColor);
    input().Tap(onButton);
    world.RunFrames(2);
    EXPECT_EQ(listener->hits, 1) << "a disabled button does not click";
}

TEST(UiButtonFile, ABadArgumentNamesTheFileAndTheField) {
    engine::LogCapture::Clear();
    engine::World world(uitest::UiContent());
    EXPECT_FALSE(world.Scenes().LoadFileNow(uitest::ScenePath("bad_call.json")));
    EXPECT_TRUE(engine::LogCapture::Contains("bad_call.json")) << engine::LogCapture::Lines().back();
    EXPECT_TRUE(engine::LogCapture::Contains("onClick")) << engine::LogCapture::Lines().back();
    EXPECT_TRUE(engine::LogCapture::Contains("argument")) << engine::LogCapture::Lines().back();
}

}  // namespace
