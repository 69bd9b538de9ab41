#pragma once
#include <functional>

#include "engine/scene/Reflection.h"

namespace game {

/// Reports the pointer's motion while the primary button is held, to whoever listens.
class InputManager : public engine::Behaviour {
public:
    using MouseMovedHandler = std::function<void(float xMovement, float yMovement)>;
    /// One listener of MouseMoved; kept to take it off again.
    using Subscription = int;

    float _xMovement = 0.0f;
    float _yMovement = 0.0f;

    static Subscription SubscribeMouseMoved(MouseMovedHandler handler);
    static void UnsubscribeMouseMoved(Subscription subscription);

    void Update() override;

    static void Reflect(engine::Reflection<InputManager>& r);

};

}  // namespace game
