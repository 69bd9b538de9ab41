/*
 * Holds one InputState for the whole process, which writers and queries share by reference; axis
 * names match case-sensitively.
 */
#include "engine/input/Input.h"

namespace engine {

InputState& Input::state() {
    static InputState state;
    return state;
}

float Input::GetAxis(std::string_view name) {
    if (name == "Mouse X") return state().axisMouseX;
    if (name == "Mouse Y") return state().axisMouseY;
    if (name == "Mouse ScrollWheel") return state().axisScroll;
    return 0.0f;
}

}  // namespace engine
