#include "engine/input/InputSystem.h"

#include "engine/backends/sdl/SdlInput.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

InputSystem::InputSystem(World& world) : world_(world) {
    Input::state() = InputState{};
    if (!world.options().headless) sdl_ = std::make_unique<SdlInput>();
}

InputSystem::~InputSystem() = default;

float InputSystem::ComingFrameTime() const {
    if (world_.options().fixedFrameTime > 0.0f) return world_.options().fixedFrameTime;
    return Time::deltaTime > 0.0f ? Time::deltaTime : 1.0f / 60.0f;
}

void InputSystem::BeginFrame() {
    InputState& state = Input::state();
    const float frameDt = ComingFrameTime();
    if (sdl_) sdl_->Poll(state, frameDt);
    if (!sdl_ || !scripted_.Idle()) scripted_.Fill(state, frameDt);
}

ENGINE_SUBSYSTEM(InputSystem, 10);

}  // namespace engine
