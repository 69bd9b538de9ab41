/*
 * Tracks the mouse while button 0 is held and passes each frame's axis values to a list of
 * handlers shared by all instances. Handlers join and leave through the static subscribe calls,
 * and the returned number is the only way to remove one. The list and the counter belong to the
 * process, so a static reset registered with the World empties them.
 */
#include "game/camera/InputManager.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"

namespace game {

namespace {

// The listeners of MouseMoved: every InputManager reports to all of them.
struct Listener {
    InputManager::Subscription id;
    InputManager::MouseMovedHandler handler;
};
std::vector<Listener> mouseMoved;
InputManager::Subscription lastSubscription = 0;

// The bool exists only so that its initializer registers the reset at program start; the comma
// expression makes it true.
const bool resetShared = (engine::World::AddStaticReset([] {
                              mouseMoved.clear();
                              lastSubscription = 0;
                          }),
                          true);

}  // namespace

InputManager::Subscription InputManager::SubscribeMouseMoved(MouseMovedHandler handler) {
    // Numbers start at 1 and are not reused until a static reset, so 0 can mean "not subscribed".
    mouseMoved.push_back({++lastSubscription, std::move(handler)});
    return lastSubscription;
}

void InputManager::UnsubscribeMouseMoved(Subscription subscription) {
    std::erase_if(mouseMoved, [&](const Listener& l) { return l.id == subscription; });
}

void InputManager::Update() {
    // While the button is up, the two fields keep the values of the last held frame.
    if (!engine::Input::GetMouseButton(0)) return;
    _xMovement = engine::Input::GetAxis("Mouse X");
    _yMovement = engine::Input::GetAxis("Mouse Y");
    // A listener may take itself off while it hears this.
    const std::vector<Listener> listeners = mouseMoved;
    // Because the copy is walked, a handler removed by an earlier one still gets this call, and
    // one added now waits for the next Update.
    for (const Listener& listener : listeners) listener.handler(_xMovement, _yMovement);
}

void InputManager::Reflect(engine::Reflection<InputManager>&) {}

}  // namespace game

using game::InputManager;
ENGINE_REFLECT(InputManager);
