#pragma once

namespace engine {

/// The size of the game's screen (window drawable or the headless screen) in pixels.
struct Screen {
    static inline int width = 1080;
    static inline int height = 1920;
};

}  // namespace engine
