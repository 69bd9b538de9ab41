/*
 * Turns SDL's event queue into one frame of input state and window events. Poll first ages the
 * touches and clears the one-frame flags, then handles each queued event, then copies the result
 * out. The left mouse button, a pair of simulated fingers on the right button, and real fingers
 * all become entries in `touches_`, which lives on between polls along with the pointer and the
 * gesture. Positions are in pixels with y measured up from the bottom. Callers should pass the
 * same InputState every time, since held buttons and keys change only on press and release events.
 */
#include "engine/backends/sdl/SdlInput.h"

#include <algorithm>

#include <SDL.h>

#include "engine/input/Screen.h"
#include "engine/input/TouchPointer.h"

namespace engine {
namespace {

// Smallest distance between the two simulated fingers, in pixels; it keeps them from meeting or
// swapping sides.
constexpr float kMinGestureGap = 10.0f;

int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

int KeyIndex(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return int(Key::Escape);  // a phone's back button is Escape
        case SDLK_SPACE: return int(Key::Space);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return int(Key::Return);
        case SDLK_BACKSPACE: return int(Key::Backspace);
        case SDLK_LEFT: return int(Key::Left);
        case SDLK_RIGHT: return int(Key::Right);
        case SDLK_UP: return int(Key::Up);
        case SDLK_DOWN: return int(Key::Down);
        case SDLK_LSHIFT: return int(Key::LeftShift);
        case SDLK_LCTRL: return int(Key::LeftControl);
        case SDLK_F1: return int(Key::F1);
        case SDLK_F2: return int(Key::F2);
        default: return -1;
    }
}

bool IsEnded(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

}  // namespace

SdlInput::SdlInput() { SDL_InitSubSystem(SDL_INIT_EVENTS); }

// SDL counts subsystem inits, so this gives back only the constructor's share.
SdlInput::~SdlInput() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

WindowEvents SdlInput::Poll(InputState& state, float frameDt) {
    StartFrame(state);
    WindowEvents events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, state, events);
    Finish(state, frameDt);
    return events;
}

void SdlInput::StartFrame(InputState& state) {
    // Must come before the loop below: a touch the loop marks Ended has yet to be reported, and
    // goes at the start of the next poll.
    std::erase_if(touches_, [](const Tracked& t) { return IsEnded(t.touch); });
    for (Tracked& t : touches_) {
        t.touch.deltaPosition = glm::vec2(0.0f);
        t.touch.phase = t.endPending ? TouchPhase::Ended : TouchPhase::Stationary;
    }
    pointerMotion_ = glm::vec2(0.0f);
    std::fill(std::begin(state.mouseDown), std::end(state.mouseDown), false);
    std::fill(std::begin(state.mouseUp), std::end(state.mouseUp), false);
    std::fill(std::begin(state.keyDown), std::end(state.keyDown), false);
}

void SdlInput::Handle(const SDL_Event& e, InputState& state, WindowEvents& events) {
    switch (e.type) {
        case SDL_QUIT: events.closeRequested = true; break;
        case SDL_WINDOWEVENT: OnWindow(e, events); break;
        case SDL_MOUSEBUTTONDOWN: OnMouseButton(e, true, state); break;
        case SDL_MOUSEBUTTONUP: OnMouseButton(e, false, state); break;
        case SDL_MOUSEMOTION: OnMouseMotion(e); break;
        case SDL_MOUSEWHEEL: OnWheel(e); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: OnFinger(e); break;
        case SDL_KEYDOWN: OnKey(e, true, state); break;
        case SDL_KEYUP: OnKey(e, false, state); break;
        default: break;
    }
}

void SdlInput::OnWindow(const SDL_Event& e, WindowEvents& events) {
    if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        events.closeRequested = true;
    } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SDL_Window* window = SDL_GetWindowFromID(e.window.windowID);
        int w = 0, h = 0;
        if (window) SDL_GL_GetDrawableSize(window, &w, &h);
        // A window without a drawable area reports no resize, so `resizedTo` is never set to a
        // zero size here.
        if (w > 0 && h > 0) events.resizedTo = {w, h};
    }
}

glm::vec2 SdlInput::PixelScale(uint32_t windowId) {
    // Mouse events come in window points; on a high-DPI screen the drawable has more pixels.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        // A window 800 points wide with a 1600 pixel drawable gives 2.
        if (ww > 0 && wh > 0 && dw > 0 && dh > 0) return {float(dw) / float(ww), float(dh) / float(wh)};
    }
    return glm::vec2(1.0f);
}

glm::vec2 SdlInput::ToPixels(uint32_t windowId, int x, int y) {
    const glm::vec2 scale = PixelScale(windowId);
    // SDL counts y down from the top. With a screen height of 1200 and a scale of 2, y = 100
    // becomes 1200 - 200 = 1000.
    return {float(x) * scale.x, float(Screen::height) - float(y) * scale.y};
}

// Gives the touch the smallest id not in use: with 0 and 2 taken it gets 1. An ended touch holds
// its id until the next poll removes it.
SdlInput::Tracked& SdlInput::Add(Source source, glm::vec2 position, int64_t finger) {
    int id = 0;
    while (std::any_of(touches_.begin(), touches_.end(), [id](const Tracked& t) { return t.touch.fingerId == id; })) ++id;
    touches_.push_back(Tracked{Touch{id, position, glm::vec2(0.0f), TouchPhase::Began}, source, finger, false});
    return touches_.back();
}

// Several motions in one poll add up: steps of 3 and 4 pixels give a delta of 7. A touch that
// began in this poll stays Began, so the press is still reported, and a lifted one no longer
// moves.
void SdlInput::Move(Tracked& t, glm::vec2 position) {
    if (IsEnded(t.touch) || t.endPending) return;
    t.touch.deltaPosition += position - t.touch.position;
    t.touch.position = position;
    if (t.touch.phase != TouchPhase::Began) t.touch.phase = TouchPhase::Moved;
}

// A touch pressed and released within one poll is reported as Began now; StartFrame turns it into
// Ended in the next poll, so readers see both phases.
void SdlInput::Lift(Tracked& t) {
    if (t.touch.phase == TouchPhase::Began)
        t.endPending = true;
    else
        t.touch.phase = TouchPhase::Ended;
}

// The first live gesture touch goes left of the centre and the other right, matching the order in
// which they were added. A gap of 100 puts them 50 pixels to each side. Lifted touches are
// skipped, so a pair from an earlier press doesn't upset the count.
void SdlInput::PlaceGestureFingers() {
    int index = 0;
    for (Tracked& t : touches_) {
        if (t.source != Source::Gesture || IsEnded(t.touch) || t.endPending) continue;
        const float side = index++ == 0 ? -0.5f : 0.5f;
        Move(t, gestureCentre_ + glm::vec2(side * gestureGap_, 0.0f));
    }
}

void SdlInput::OnMouseButton(const SDL_Event& e, bool down, InputState& state) {
    if (e.button.which == SDL_TOUCH_MOUSEID) return;  // a touch screen's copy; its fingers come as themselves
    const int button = ButtonIndex(e.button.button);
    if (button < 0) return;
    const glm::vec2 p = ToPixels(e.button.windowID, e.button.x, e.button.y);
    pointer_ = p;
    state.mouseHeld[button] = down;
    (down ? state.mouseDown : state.mouseUp)[button] = true;
    if (button == 0) {
        if (down) {
            Add(Source::Mouse, p);
        } else {
            for (Tracked& t : touches_)
                if (t.source == Source::Mouse && !IsEnded(t.touch)) {
                    // The move has to come first, as Move ignores a touch that has been lifted.
                    Move(t, p);
                    Lift(t);
                }
        }
    } else if (button == 1) {
        if (down && !gestureActive_) {
            gestureActive_ = true;
            gestureCentre_ = p;
            gestureGap_ = kGestureGap;
            Add(Source::Gesture, p - glm::vec2(0.5f * gestureGap_, 0.0f));
            Add(Source::Gesture, p + glm::vec2(0.5f * gestureGap_, 0.0f));
        } else if (!down && gestureActive_) {
            gestureActive_ = false;
            for (Tracked& t : touches_)
                if (t.source == Source::Gesture && !IsEnded(t.touch)) Lift(t);
        }
    }
}

void SdlInput::OnMouseMotion(const SDL_Event& e) {
    if (e.motion.which == SDL_TOUCH_MOUSEID) return;
    const glm::vec2 p = ToPixels(e.motion.windowID, e.motion.x, e.motion.y);
    // The vertical motion is negated because SDL's y grows downwards.
    const glm::vec2 motion = glm::vec2(float(e.motion.xrel), -float(e.motion.yrel)) * PixelScale(e.motion.windowID);
    pointer_ = p;
    pointerMotion_ += motion;
    for (Tracked& t : touches_)
        if (t.source == Source::Mouse) Move(t, p);
    if (gestureActive_) {
        if (SDL_GetModState() & KMOD_SHIFT)
            gestureGap_ = std::max(kMinGestureGap, gestureGap_ + 2.0f * motion.y);  // up spreads the fingers
        else
            gestureCentre_ += motion;
        PlaceGestureFingers();
    }
}

void SdlInput::OnWheel(const SDL_Event& e) {
    if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
    // A flipped wheel reports the opposite sign; undoing it makes a turn mean the same under
    // either setting.
    float notches = e.wheel.preciseY;
    if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    // During a gesture the wheel changes the gap and adds nothing to the scroll axis.
    if (gestureActive_) {
        gestureGap_ = std::max(kMinGestureGap, gestureGap_ + notches * kGestureGapPerNotch);
        PlaceGestureFingers();
    } else {
        wheel_.AddNotches(notches);
    }
}

void SdlInput::OnFinger(const SDL_Event& e) {
    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse's copy; the mouse comes as itself
    // Finger coordinates run from 0 to 1 with y down: y = 0.25 on a screen 800 pixels high becomes
    // 600.
    const glm::vec2 p(e.tfinger.x * float(Screen::width), (1.0f - e.tfinger.y) * float(Screen::height));
    if (e.type == SDL_FINGERDOWN) {
        Add(Source::Finger, p, e.tfinger.fingerId);
        return;
    }
    for (Tracked& t : touches_) {
        // Ended touches are passed over because SDL may use a finger's id again for a later touch.
        if (t.source != Source::Finger || t.finger != e.tfinger.fingerId || IsEnded(t.touch)) continue;
        Move(t, p);
        if (e.type == SDL_FINGERUP) Lift(t);
    }
}

void SdlInput::OnKey(const SDL_Event& e, bool down, InputState& state) {
    const int key = KeyIndex(e.key.keysym.sym);
    if (key < 0) return;
    // Key repeat sends further key-down events while a key is held; only the first counts as a
    // press.
    if (down && !e.key.repeat) state.keyDown[key] = true;
    state.keyHeld[key] = down;
}

void SdlInput::Finish(InputState& state, float frameDt) {
    // Runs on every poll, even without wheel events or while fingers are down, so the scroll axis
    // is always rewritten.
    state.axisScroll = wheel_.Next(frameDt);
    state.touches.clear();
    bool fingers = false;
    for (const Tracked& t : touches_) {
        state.touches.push_back(t.touch);
        fingers = fingers || t.source == Source::Finger;
    }
    // A finger that ended in this poll still counts here. The mouse's own position and motion are
    // then left out of the state.
    if (fingers) {
        PointerFollowsFirstTouch(state);
        return;
    }
    state.mousePosition = pointer_;
    state.axisMouseX = pointerMotion_.x * kPointerAxisPerPixel;
    state.axisMouseY = pointerMotion_.y * kPointerAxisPerPixel;
}

}  // namespace engine
