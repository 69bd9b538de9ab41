#include "engine/render/TextureLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

// Only the header reader is wanted from stb_image: SDL_image decodes.
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "engine/log/Log.h"
#include "engine/scene/ContentFile.h"
#include "engine/scene/ResourceCache.h"

namespace engine {

std::shared_ptr<Texture> LoadTextureFile(const std::string& path, const std::string& name, std::string& error) {
    const ContentFile file = ReadContentFile(path);
    if (!file) {
        error = file.error;
        return nullptr;
    }
    // Decoding allocates the pixels the header claims before reading them, so a tiny file can
    // ask for gigabytes: the size is checked first.
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.bytes.data());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes, int(file.bytes.size()), &width, &height, &channels)) {
        error = path + ": not a PNG or JPEG image (" + stbi_failure_reason() + ")";
        return nullptr;
    }
    if (width > kMaxTextureSide || height > kMaxTextureSide) {
        error = path + ": the image is " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels, larger than the " + std::to_string(kMaxTextureSide) + " x " + std::to_string(kMaxTextureSide) +
                " allowed";
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(file.bytes.data(), int(file.bytes.size())), 1);
    if (!loaded) {
        error = path + ": cannot read the image: " + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = path + ": cannot convert the image to RGBA: " + SDL_GetError();
        return nullptr;
    }
    const size_t rowBytes = size_t(rgba->w) * 4;
    std::vector<uint8_t> pixels(rowBytes * size_t(rgba->h));
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(source + size_t(y) * size_t(rgba->pitch), rowBytes, pixels.data() + size_t(y) * rowBytes);
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
    texture->name = name;
    SDL_FreeSurface(rgba);
    return texture;
}

namespace {

std::shared_ptr<Texture> LoadTextureResource(const std::string& name, ResourceCache& cache) {
    const std::string file = cache.FindFile(name, {".png"});
    if (file.empty()) {
        LogError("no image \"" + name + ".png\" under " + cache.contentDir());
        return nullptr;
    }
    std::string error;
    auto texture = LoadTextureFile(file, name, error);
    if (!texture) LogError(error);
    return texture;
}

}  // namespace

ENGINE_RESOURCE_LOADER(Texture, LoadTextureResource);

}  // namespace engine
