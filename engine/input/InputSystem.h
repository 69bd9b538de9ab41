#pragma once
#include <memory>

#include "engine/input/ScriptedInput.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class InputBackend;
class World;
struct WindowEvents;

/// Fills `Input::state()` at the start of every frame. A platform without input of its own (the
/// null one) leaves it all to the script; otherwise the platform's input comes first (mouse,
/// touch screen, keys; closing asks the world to quit, resizing changes Screen), and a running
/// script takes over from the player's touches and keys while it lasts (bots).
class InputSystem final : public Subsystem {
public:
    explicit InputSystem(World& world);
    ~InputSystem() override;

    void BeginFrame() override;
    ScriptedInput& scripted() { return scripted_; }

private:
    float ComingFrameTime() const;
    void Apply(const WindowEvents& events);

    World& world_;
    ScriptedInput scripted_;
    std::unique_ptr<InputBackend> device_;
};

}  // namespace engine
