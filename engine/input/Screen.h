#pragma once

namespace engine {

/// Everything Screen holds, with the size it has before a World sets it.
struct ScreenState {
    int width = 1080;
    int height = 1920;
};

/// The size of the game's screen (window drawable or the headless screen) in pixels.
struct Screen {
    static inline ScreenState state;
    static inline int& width = state.width;
    static inline int& height = state.height;

    /// The screen a new World starts with.
    static void Reset(int startWidth, int startHeight) { state = ScreenState{startWidth, startHeight}; }
};

}  // namespace engine
