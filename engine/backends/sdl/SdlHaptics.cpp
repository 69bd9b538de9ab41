/*
 * Finds a haptic device that can play SDL's simple rumble and keeps it open, along with the haptic
 * subsystem, until destruction.
 */
#include "engine/backends/sdl/SdlHaptics.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<SdlHaptics> SdlHaptics::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0)
            return std::unique_ptr<SdlHaptics>(new SdlHaptics(haptic));
        SDL_HapticClose(haptic);
    }
    // No object is returned on this path, so no destructor will give the subsystem back.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

SdlHaptics::~SdlHaptics() {
    SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlHaptics::Rumble(int milliseconds) { return SDL_HapticRumblePlay(haptic_, 1.0f, Uint32(milliseconds)) == 0; }

}  // namespace engine
