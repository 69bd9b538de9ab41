/*
 * Derives mouse button 0, position and motion from the first touch in the list.
 */
#include "engine/input/TouchPointer.h"

namespace engine {

void PointerFollowsFirstTouch(InputState& state) {
    state.mouseDown[0] = state.mouseUp[0] = state.mouseHeld[0] = false;
    state.axisMouseX = state.axisMouseY = 0.0f;
    // The position is deliberately not reset here, unlike the button and axes above.
    if (state.touches.empty()) return;
    const Touch& first = state.touches.front();
    state.mousePosition = first.position;
    state.mouseDown[0] = first.phase == TouchPhase::Began;
    state.mouseUp[0] = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
    // Held is already true on the Began frame and false on the frame of the lift.
    state.mouseHeld[0] = !state.mouseUp[0];
    state.axisMouseX = first.deltaPosition.x * kPointerAxisPerPixel;
    state.axisMouseY = first.deltaPosition.y * kPointerAxisPerPixel;
}

}  // namespace engine
