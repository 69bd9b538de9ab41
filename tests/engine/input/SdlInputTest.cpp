/*
 * Checks how the SDL backend turns window-system events into the engine's input state. The helpers
 * push hand-made events onto SDL's queue, Poll lets the backend take them in as one frame, and the
 * tests read the shared state afterwards. What counts is which events fall between two polls: a
 * state that lasts one frame is gone at the next Poll, even if nothing new was pushed. The last
 * test goes through a whole world with a window instead of a backend of its own.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backends/sdl/SdlInput.h"
#include "engine/input/Screen.h"
#include "engine/input/WheelAxis.h"
#include "engine/scene/World.h"

using engine::InputState;
using engine::Key;
using engine::SdlInput;
using engine::TouchPhase;
using engine::World;

namespace {

// SDL events pushed as a window system would send them, read back through the SDL backend.
// No window here: positions are pixels as they come, y flipped (screen 1080 × 1920).
class SdlEvents : public testing::Test {
protected:
    // SDL has one queue for the whole process, so events left by an earlier test or by opening a
    // world would otherwise turn up in the first Poll.
    void SetUp() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    // SDL_PushEvent copies the event, so a local one is enough. The default device 0 stands for a
    // real mouse; SDL_TOUCH_MOUSEID marks clicks that SDL makes up from touches.
    static void Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // Carries both the new position and the step to it, as SDL does. The caller has to keep the
    // two consistent.
    static void Motion(int x, int y, int dx, int dy) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        SDL_PushEvent(&e);
    }
    static void Wheel(float notches) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = notches;
        // The whole-number field drops any fraction, so a part of a notch is seen only in
        // preciseY.
        e.wheel.y = int(notches);
        SDL_PushEvent(&e);
    }
    // Finger positions are fractions of the window from 0 to 1, measured from the top left, unlike
    // the pixels of the mouse events.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    static void KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&e);
    }
    // Returns the fixture's own state, which the next Poll overwrites.
    const InputState& Poll(float frameDt = 1.0f / 60.0f) {
        input.Poll(state, frameDt);
        return state;
    }
    // Needs two touches; with fewer, at() throws and the test fails.
    float Gap() const { return glm::distance(state.touches.at(0).position, state.touches.at(1).position); }

    World world;
    SdlInput input;
    InputState state;
};

// With a height of 1920, y 200 becomes 1720 and y 190 becomes 1730. The step changes its sign as
// well: -10 on the way in is +10 in the delta, and 1.0 on the axis.
TEST_F(SdlEvents, TheLeftButtonIsTouchZeroWithYFlipped) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200);
    Poll();
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(state.touches[0].position, glm::vec2(100, 1720));
    EXPECT_TRUE(state.mouseDown[0] && state.mouseHeld[0]);
    Poll();
    EXPECT_EQ(state.touches.at(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(state.mouseDown[0]);
    Motion(130, 190, 30, -10);
    Poll();
    EXPECT_EQ(state.touches.at(0).phase, TouchPhase::Moved);
    EXPECT_EQ(state.touches[0].deltaPosition, glm::vec2(30, 10));
    EXPECT_FLOAT_EQ(state.axisMouseX, 3.0f) << "pixels × 0.1";
    EXPECT_FLOAT_EQ(state.axisMouseY, 1.0f) << "up is positive";
    EXPECT_EQ(state.mousePosition, glm::vec2(130, 1730));
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 130, 190);
    Poll();
    EXPECT_EQ(state.touches.at(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(state.mouseUp[0] && !state.mouseHeld[0]);
    Poll();
    EXPECT_TRUE(state.touches.empty());
}

// Both events arrive before the first Poll. The release is held back for one frame, since game
// code would otherwise miss the press or see an end without a beginning.
TEST_F(SdlEvents, AClickWithinOneFrameStillBeginsBeforeItEnds) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10);
    Poll();
    EXPECT_EQ(state.touches.at(0).phase, TouchPhase::Began);
    Poll();
    EXPECT_EQ(state.touches.at(0).phase, TouchPhase::Ended);
    Poll();
    EXPECT_TRUE(state.touches.empty());
}

// The two fingers lie around the pointer, kGestureGap apart. Their middle is (500, 920), as 1920 -
// 1000 = 920.
TEST_F(SdlEvents, ARightDragIsTwoFingersThatPanAndPinch) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 500, 1000);
    Poll();
    ASSERT_EQ(state.touches.size(), 2u);
    EXPECT_EQ(state.touches[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(Gap(), SdlInput::kGestureGap);
    EXPECT_EQ((state.touches[0].position + state.touches[1].position) / 2.0f, glm::vec2(500, 920));

    Motion(530, 1000, 30, 0);
    Poll();
    for (const auto& t : state.touches) EXPECT_EQ(t.deltaPosition, glm::vec2(30, 0)) << "both pan";
    EXPECT_FLOAT_EQ(Gap(), SdlInput::kGestureGap);

    // While the right button is down the wheel belongs to the gesture: one notch widens the gap by
    // kGestureGapPerNotch and the scroll axis stays at 0.
    Wheel(1.0f);
    Poll();
    EXPECT_FLOAT_EQ(Gap(), SdlInput::kGestureGap + SdlInput::kGestureGapPerNotch) << "the wheel spreads the fingers";
    EXPECT_EQ(state.axisScroll, 0.0f) << "and does not scroll meanwhile";

    // The modifier state is global to SDL and has to be set while Poll runs, then put back for
    // later tests. The pointer moves up 10 pixels and the gap grows by 20, two for each pixel.
    SDL_SetModState(KMOD_LSHIFT);
    Motion(530, 990, 0, -10);
    Poll();
    SDL_SetModState(KMOD_NONE);
    EXPECT_FLOAT_EQ(Gap(), SdlInput::kGestureGap + SdlInput::kGestureGapPerNotch + 20.0f) << "Shift + up spreads";

    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 530, 990);
    Poll();
    ASSERT_EQ(state.touches.size(), 2u);
    EXPECT_EQ(state.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(state.touches[1].phase, TouchPhase::Ended);
}

// Game code multiplies the axis by the frame time, so the sum of axis × dt has to be the same at
// any frame rate. At 24 fps a fifth of a second is 4.8 frames, so full strength in five whole
// frames would add up to too much.
TEST_F(SdlEvents, AWheelNotchScrollsForAFifthOfASecondWhateverTheFrameRate) {
    using engine::WheelAxis;
    for (float dt : {1.0f / 60.0f, 1.0f / 144.0f, 1.0f / 24.0f}) {
        for (float notches : {1.0f, -2.0f}) {
            SCOPED_TRACE(std::to_string(notches) + " notches at " + std::to_string(1.0f / dt) + " fps");
            Wheel(notches);
            float axisTime = 0.0f, scrolled = 0.0f;
            // Polls in the condition and ends at the first frame without scroll, which leaves
            // nothing over for the next case. The limit of 100 keeps a scroll that never ends from
            // hanging the test.
            for (int frame = 0; frame < 100 && Poll(dt).axisScroll != 0.0f; ++frame) {
                EXPECT_EQ(state.axisScroll > 0.0f, notches > 0.0f) << "turning up is positive";
                axisTime += state.axisScroll * dt;
                scrolled += dt;
            }
            EXPECT_NEAR(axisTime, notches * WheelAxis::kAxisPerNotch * WheelAxis::kNotchSeconds, 1e-4f);
            // The time is counted in whole frames, so it may be off by up to one of them.
            EXPECT_NEAR(scrolled, WheelAxis::kNotchSeconds, dt);
        }
    }
}

// The second notch comes one frame after the first, while that one still scrolls, so for now both
// count and the axis doubles.
TEST_F(SdlEvents, NotchesInQuickSuccessionAddUp) {
    Wheel(1.0f);
    Poll();
    EXPECT_FLOAT_EQ(state.axisScroll, engine::WheelAxis::kAxisPerNotch);
    Wheel(1.0f);
    Poll();
    EXPECT_FLOAT_EQ(state.axisScroll, 2.0f * engine::WheelAxis::kAxisPerNotch);
}

// The finger itself already arrives as a finger event; counting the made-up click too would give
// two touches for one finger.
TEST_F(SdlEvents, TouchScreenCopiesOfTheMouseAreIgnored) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID);
    Poll();
    EXPECT_TRUE(state.touches.empty());
}

// (0.5, 0.25) on 1080 × 1920 is (540, 1440) with y flipped. Moving to 0.125 leads to 1680, a step
// of 240 up, which is 24 on the axis.
TEST_F(SdlEvents, TouchScreenFingersAreTouchesAndDriveThePointer) {
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    Poll();
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].position, glm::vec2(540, 1440));
    EXPECT_TRUE(state.mouseDown[0]);
    Finger(SDL_FINGERDOWN, 78, 0.75f, 0.5f);
    Finger(SDL_FINGERMOTION, 77, 0.5f, 0.125f);
    Poll();
    ASSERT_EQ(state.touches.size(), 2u);
    EXPECT_NE(state.touches[0].fingerId, state.touches[1].fingerId);
    EXPECT_EQ(state.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(state.touches[0].deltaPosition, glm::vec2(0, 240));
    EXPECT_FLOAT_EQ(state.axisMouseY, 24.0f);
    EXPECT_EQ(state.touches[1].phase, TouchPhase::Began);
    // The first finger drives the pointer, so lifting it releases the mouse button although the
    // second finger is still down.
    Finger(SDL_FINGERUP, 77, 0.5f, 0.125f);
    Poll();
    EXPECT_EQ(state.touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(state.mouseUp[0]);
}

// A press is reported in one frame, while held lasts until the release. Escape and the back button
// share one key of the engine.
TEST_F(SdlEvents, KeysAreDownOnceAndHeldUntilReleased) {
    KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE);
    Poll();
    EXPECT_TRUE(state.keyDown[int(Key::Escape)] && state.keyHeld[int(Key::Escape)]);
    KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, true);
    Poll();
    EXPECT_FALSE(state.keyDown[int(Key::Escape)]) << "key repeat is not a new press";
    EXPECT_TRUE(state.keyHeld[int(Key::Escape)]);
    // One key is let go and the other pressed before the same Poll, and this must still count as a
    // new press.
    KeyEvent(SDL_KEYUP, SDLK_ESCAPE);
    KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK);  // a phone's back button
    Poll();
    EXPECT_TRUE(state.keyDown[int(Key::Escape)]);
    KeyEvent(SDL_KEYUP, SDLK_AC_BACK);
    Poll();
    EXPECT_FALSE(state.keyHeld[int(Key::Escape)]);
}

// The request is part of what Poll returns and lasts for one call. Acting on it is left to the
// caller.
TEST_F(SdlEvents, ClosingTheWindowIsPassedOnAsAnEvent) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_TRUE(input.Poll(state, 1.0f / 60.0f).closeRequested);
    EXPECT_FALSE(input.Poll(state, 1.0f / 60.0f).closeRequested) << "once";
    EXPECT_FALSE(world.quitRequested) << "the backend only reports it";
}

// Here the world polls its own backend: pushing the event changes nothing until Frame runs and
// takes it from the queue.
TEST(SdlPlatformInput, ClosingTheWindowMakesTheWorldQuitAtTheStartOfTheNextFrame) {
    // Set before the world opens its devices; a driver chosen from outside is kept.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::WorldOptions options;
    options.headless = false;
    World world(options);
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(world.quitRequested);
    world.Frame();
    EXPECT_TRUE(world.quitRequested);
}

}  // namespace
