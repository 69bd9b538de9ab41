#pragma once
#include "engine/input/Input.h"

namespace engine {

/// "Mouse X" / "Mouse Y" report pointer motion this frame in pixels times this, like the usual
/// engine's default axis sensitivity.
constexpr float kPointerAxisPerPixel = 0.1f;

/// On a touch screen, code that reads the mouse sees the first touch: position, button 0 and
/// the motion axes. With no touch the pointer stays where it was, released.
void PointerFollowsFirstTouch(InputState& state);

}  // namespace engine
