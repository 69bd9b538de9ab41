#pragma once
#include <functional>
#include <memory>

namespace engine {

class World;

/// An engine service that plugs into fixed points of the frame loop (input, physics, rendering,
/// audio). Each registers itself with ENGINE_SUBSYSTEM and is created with every World.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    /// Step 1, before time advances: poll input.
    virtual void BeginFrame() {}
    /// Step 2, once per fixed step after the behaviours' FixedUpdate: simulate, raise callbacks.
    virtual void FixedStep(float) {}
    /// Step 6: draw the scene, then the UI.
    virtual void Render() {}
    /// Step 8, after destroyed objects are gone and any scene load is done.
    virtual void EndFrame() {}
    /// True while the service holds the whole screen in front of the game (a full-screen ad), as
    /// a phone pauses an app that another screen covers: the frame then polls input and runs the
    /// services, but game time stands still and no behaviour, physics step, routine or by-name
    /// call runs.
    virtual bool CoversGame() const { return false; }
};

using SubsystemFactory = std::function<std::unique_ptr<Subsystem>(World&)>;
/// Lower `order` runs earlier in each phase.
bool RegisterSubsystem(int order, SubsystemFactory factory);

}  // namespace engine

#define ENGINE_SUBSYSTEM(T, order)                                                         \
    static const bool engine_subsystem_registered_##T [[maybe_unused]] = ::engine::RegisterSubsystem( \
        order, [](::engine::World& w) { return std::unique_ptr<::engine::Subsystem>(new T(w)); })
