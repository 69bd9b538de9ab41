// Image decoding as the game does it (PNG header check, then SDL_image): a texture, or a reason.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/MemoryContent.h"
#include "engine/render/TextureLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::MemoryContent content({{"icons/fuzz.png", std::string(reinterpret_cast<const char*>(data), size)}});
    std::string error;
    engine::LoadTextureFile(content, "icons/fuzz.png", "fuzz", error);
    return 0;
}
