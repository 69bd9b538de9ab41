#pragma once

namespace engine {

/// Everything Screen holds, with the size it has before a World sets it.
struct ScreenState {
    int width = 1080;
    int height = 1920;
    // Pixels at the bottom that something in front of the game holds (a banner ad): the UI
    // lays itself out above them.
    int bottomInset = 0;
};

/// The size of the game's screen (window drawable or the headless screen) in pixels.
struct Screen {
    static inline ScreenState state;
    static inline int& width = state.width;
    static inline int& height = state.height;
    static inline int& bottomInset = state.bottomInset;

    /// The screen a new World starts with.
    static void Reset(int startWidth, int startHeight) { state = ScreenState{startWidth, startHeight, 0}; }
};

}  // namespace engine
