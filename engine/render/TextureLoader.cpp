/*
 * Turns PNG bytes into RGBA8 textures through SDL_image. A resource name is resolved to a content
 * file, the file is read, and its bytes are decoded; a failure travels back as null with a text in
 * `error`, which the resource path logs. The size in the PNG header is judged before SDL sees the
 * data.
 */
#include "engine/render/TextureLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/platform/ContentFiles.h"
#include "engine/scene/ContentFile.h"
#include "engine/scene/ResourceCache.h"

namespace engine {
namespace {

// The caller makes sure that four bytes exist from `at`. The cast to uint8_t matters where char is
// signed: a byte of 0x80 would otherwise widen with its upper bits set and spoil the value. Bytes
// 00 00 02 80 give 640.
uint32_t BigEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

// A PNG's size is in its first chunk, which must be IHDR: after the signature come the chunk's
// length and type, then the width and the height.
bool ReadPngSize(const std::string& bytes, uint32_t& width, uint32_t& height) {
    constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    // 24 bytes reach just past the height: signature 8, length 4, type 4, width 4, height 4.
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) return false;
    width = BigEndian32(bytes, 16);
    height = BigEndian32(bytes, 20);
    return true;
}

}  // namespace

std::shared_ptr<Texture> DecodePngTexture(const std::string& bytes, const std::string& label, const std::string& name,
                                          uint32_t maxSide, std::string& error) {
    // Decoding allocates the pixels the header claims before reading them, so a tiny file can
    // ask for gigabytes: the size is checked first.
    uint32_t width = 0, height = 0;
    if (!ReadPngSize(bytes, width, height)) {
        error = label + ": not a PNG image";
        return nullptr;
    }
    if (width > maxSide || height > maxSide) {
        error = label + ": the image is " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels, larger than the " + std::to_string(maxSide) + " x " + std::to_string(maxSide) + " allowed";
        return nullptr;
    }
    // The stream reads `bytes` in place, so they must outlive the load. The 1 makes SDL_image
    // close the stream, on failure too.
    SDL_Surface* loaded = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, "PNG");
    if (!loaded) {
        error = label + ": cannot read the image: " + IMG_GetError();
        return nullptr;
    }
    // RGBA32 means the bytes R, G, B, A in memory on either endianness, which is the layout
    // Texture holds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = label + ": cannot convert the image to RGBA: " + SDL_GetError();
        return nullptr;
    }
    const size_t rowBytes = size_t(rgba->w) * 4;
    std::vector<uint8_t> pixels(rowBytes * size_t(rgba->h));
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    // Rows are copied one by one because a surface may pad them: at width 3 a row has 12 bytes of
    // pixels, though `pitch` could be 16.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(source + size_t(y) * size_t(rgba->pitch), rowBytes, pixels.data() + size_t(y) * rowBytes);
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
    texture->name = name;
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<Texture> LoadTextureFile(const ContentFiles& content, const std::string& path, const std::string& name,
                                         std::string& error) {
    const ContentFile file = content.Read(path);
    if (!file) {
        error = file.error;
        return nullptr;
    }
    return DecodePngTexture(file.bytes, path, name, kMaxTextureSide, error);
}

namespace {

std::shared_ptr<Texture> LoadTextureResource(const std::string& name, ResourceCache& cache) {
    const std::string file = cache.FindFile(name, {".png"});
    if (file.empty()) {
        LogError("no image \"" + name + ".png\" under " + cache.content().where());
        return nullptr;
    }
    std::string error;
    auto texture = LoadTextureFile(cache.content(), file, name, error);
    if (!texture) LogError(error);
    return texture;
}

}  // namespace

ENGINE_RESOURCE_LOADER(Texture, LoadTextureResource);

}  // namespace engine
