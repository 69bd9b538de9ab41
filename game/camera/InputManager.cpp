#include "game/camera/InputManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"

namespace game {

struct InputManagerReset {
    static void Reset() {
        InputManager::mouseMoved_.clear();
        InputManager::nextSubscription_ = 0;
    }
};

namespace {
const bool resetShared = (engine::World::AddStaticReset([] { InputManagerReset::Reset(); }), true);
}  // namespace

InputManager::Subscription InputManager::SubscribeMouseMoved(MouseMovedHandler handler) {
    mouseMoved_.push_back({++nextSubscription_, std::move(handler)});
    return nextSubscription_;
}

void InputManager::UnsubscribeMouseMoved(Subscription subscription) {
    std::erase_if(mouseMoved_, [&](const Listener& l) { return l.id == subscription; });
}

void InputManager::Update() {
    if (!engine::Input::GetMouseButton(0)) return;
    _xMovement = engine::Input::GetAxis("Mouse X");
    _yMovement = engine::Input::GetAxis("Mouse Y");
    // A listener may take itself off while it hears this.
    const std::vector<Listener> listeners = mouseMoved_;
    for (const Listener& listener : listeners) listener.handler(_xMovement, _yMovement);
}

void InputManager::Reflect(engine::Reflection<InputManager>&) {}

}  // namespace game

using game::InputManager;
ENGINE_REFLECT(InputManager);
