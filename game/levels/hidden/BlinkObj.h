#pragma once
#include "engine/scene/Reflection.h"

namespace game {

/// An object that flickers: dark for 0.1 s, then lit for a random 0 to 3 s, unless `timer`
/// fixes the period. Its toggles are by-name calls, which go on while the object is dark.
class BlinkObj : public engine::Behaviour {
public:
    float timer = -1.0f;  // seconds; above 0 it fixes the blink period

    void Start() override;
    void Blink();

    static void Reflect(engine::Reflection<BlinkObj>& r);

private:
    float Period() const;
};

}  // namespace game
