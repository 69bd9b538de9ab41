#pragma once
#include "engine/scene/Reflection.h"

namespace engine {

/// The ears of the scene (usually on the main camera). Its static volume scales every sound,
/// music included.
class AudioListener : public Behaviour {
public:
    static void Reflect(Reflection<AudioListener>& r);
    /// Overall volume, 0 (silent) to 1; back to 1 with every new World.
    static inline float volume = 1.0f;
};

}  // namespace engine
