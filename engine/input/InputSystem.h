#pragma once
#include <memory>

#include "engine/input/ScriptedInput.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class SdlInput;
class World;

/// Fills `Input::state()` at the start of every frame. Headless worlds take all of their input
/// from the script; a window reads SDL's events (mouse, touch screen, keys, resize, close), and a
/// running script takes over from the player's touches and keys while it lasts (bots).
class InputSystem final : public Subsystem {
public:
    explicit InputSystem(World& world);
    ~InputSystem() override;

    void BeginFrame() override;
    ScriptedInput& scripted() { return scripted_; }

private:
    float ComingFrameTime() const;

    World& world_;
    ScriptedInput scripted_;
    std::unique_ptr<SdlInput> sdl_;
};

}  // namespace engine
