/*
 * Refreshes the shared input state once a frame: the device is polled and its window events
 * applied before the script may overwrite the result.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"
#include "engine/input/InputBackend.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

InputSystem::InputSystem(World& world) : world_(world) {
    // The state is static and outlives a World, so whatever an earlier one left held is cleared
    // here.
    Input::state() = InputState{};
    device_ = world.platform().OpenInput();
}

InputSystem::~InputSystem() = default;

float InputSystem::ComingFrameTime() const {
    if (world_.options().fixedFrameTime > 0.0f) return world_.options().fixedFrameTime;
    // Until a frame has taken time deltaTime is 0, so a 60 Hz frame is assumed.
    return Time::deltaTime > 0.0f ? Time::deltaTime : 1.0f / 60.0f;
}

void InputSystem::BeginFrame() {
    InputState& state = Input::state();
    const float frameDt = ComingFrameTime();
    if (device_) Apply(device_->Poll(state, frameDt));
    // Without a device even an idle script fills the state, which clears its touches.
    if (!device_ || !scripted_.Idle()) scripted_.Fill(state, frameDt);
}

void InputSystem::Apply(const WindowEvents& events) {
    if (events.closeRequested) world_.quitRequested = true;
    if (events.resizedTo.x > 0 && events.resizedTo.y > 0) {
        Screen::width = events.resizedTo.x;
        Screen::height = events.resizedTo.y;
    }
}

ENGINE_SUBSYSTEM(InputSystem, 10);

}  // namespace engine
