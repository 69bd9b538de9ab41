/*
 * Registers the listener, which has no reflected fields, and the reset that restores its static
 * volume.
 */
#include "engine/audio/AudioListener.h"

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"

namespace engine {

void AudioListener::Reflect(Reflection<AudioListener>&) {}
ENGINE_REFLECT(AudioListener);

static const bool audio_listener_reset [[maybe_unused]] =
    (World::AddStaticReset([] { AudioListener::volume = 1.0f; }), true);

}  // namespace engine
