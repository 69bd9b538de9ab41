#pragma once
#include <string_view>
#include <vector>
#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left, y up
    glm::vec2 deltaPosition{0.0f};  // movement since the last frame, pixels
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Escape, Space, Return, Backspace, Left, Right, Up, Down, LeftShift, LeftControl, F1, F2, Count };

/// What the player does this frame, written by the input backend at the start of each frame
/// and read by game code through `Input`.
struct InputState {
    std::vector<Touch> touches;
    glm::vec2 mousePosition{0.0f};
    bool mouseHeld[3] = {false, false, false};
    bool mouseDown[3] = {false, false, false};
    bool mouseUp[3] = {false, false, false};
    float axisMouseX = 0.0f;  // "Mouse X": pointer (or first touch) motion this frame
    float axisMouseY = 0.0f;  // "Mouse Y"
    float axisScroll = 0.0f;  // "Mouse ScrollWheel": positive when turned up
    bool keyHeld[int(Key::Count)] = {};
    bool keyDown[int(Key::Count)] = {};
};

/// Game-facing input queries, in the usual game-engine spelling.
struct Input {
    static InputState& state();

    static int touchCount() { return int(state().touches.size()); }
    static const Touch& GetTouch(int index) { return state().touches.at(size_t(index)); }
    static glm::vec2 mousePosition() { return state().mousePosition; }
    static bool GetMouseButton(int button) { return button >= 0 && button < 3 && state().mouseHeld[button]; }
    static bool GetMouseButtonDown(int button) { return button >= 0 && button < 3 && state().mouseDown[button]; }
    static bool GetMouseButtonUp(int button) { return button >= 0 && button < 3 && state().mouseUp[button]; }
    /// "Mouse X", "Mouse Y", "Mouse ScrollWheel"; 0 for any other name.
    static float GetAxis(std::string_view name);
    static bool GetKey(Key key) { return state().keyHeld[int(key)]; }
    static bool GetKeyDown(Key key) { return state().keyDown[int(key)]; }
};

}  // namespace engine
