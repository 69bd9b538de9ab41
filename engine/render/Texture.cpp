/*
 * Gives each Texture object an id of its own and counts replaced contents in its version. Copying
 * or moving into a new object draws a fresh id; assignment keeps the target's id and raises its
 * version.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {
namespace {

uint64_t NextTextureId() {
    // Starts at 1, so the first id isn't zero. Relaxed order is enough: the ids must differ, but
    // they order no other memory access.
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Texture::Texture() : id_(NextTextureId()) {}

Texture::Texture(int w, int h, std::vector<uint8_t> pixels)
    : width(w), height(h), rgba(std::move(pixels)), id_(NextTextureId()) {}

Texture::Texture(const Texture& other)
    : name(other.name), width(other.width), height(other.height), rgba(other.rgba),
      version(other.version), id_(NextTextureId()) {}

Texture::Texture(Texture&& other) noexcept
    : name(std::move(other.name)), width(other.width), height(other.height),
      rgba(std::move(other.rgba)), version(other.version), id_(NextTextureId()) {}

Texture& Texture::operator=(const Texture& other) {
    if (this != &other) {
        name = other.name;
        width = other.width;
        height = other.height;
        rgba = other.rgba;
        // Counts up instead of taking the other's version: if both stood at 3, copying it would
        // hide the change.
        ++version;
    }
    return *this;
}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        name = std::move(other.name);
        width = other.width;
        height = other.height;
        rgba = std::move(other.rgba);
        ++version;
    }
    return *this;
}

}  // namespace engine
