#pragma once
#include <glm/glm.hpp>

#include "engine/input/Input.h"

namespace engine {

/// What the window system said besides input this frame; the input service applies it.
struct WindowEvents {
    bool closeRequested = false;
    glm::ivec2 resizedTo{0};  // the new drawable size, 0 × 0 when unchanged
};

/// The player's input from the platform: mouse, touch screen, keys.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    /// Reads the events since the last frame into `state`, for a coming frame of `frameDt` s.
    virtual WindowEvents Poll(InputState& state, float frameDt) = 0;
};

}  // namespace engine
