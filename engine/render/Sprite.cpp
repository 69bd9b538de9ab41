/*
 * Makes sprites that cover a whole image, also for the resource loader, and converts their pixel
 * rects to texture coordinates.
 */
#include "engine/render/Sprite.h"

#include "engine/scene/ResourceCache.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Whole(std::string name, std::shared_ptr<Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    // Reads the size before the next line moves the pointer away; the texture must not be null.
    sprite->rect = {0.0f, 0.0f, float(texture->width), float(texture->height)};
    sprite->texture = std::move(texture);
    return sprite;
}

glm::vec4 Sprite::uvRect() const {
    if (!texture || texture->width <= 0 || texture->height <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const glm::vec2 size(texture->width, texture->height);
    // In a 64x64 texture the rect (32, 0, 32, 64) gives (0.5, 0, 1, 1).
    return {glm::vec2(rect) / size, glm::vec2(rect.x + rect.z, rect.y + rect.w) / size};
}

namespace {

std::shared_ptr<Sprite> LoadSprite(const std::string& name, ResourceCache& cache) {
    auto texture = std::static_pointer_cast<Texture>(cache.Load(typeid(Texture), name));
    return texture ? Sprite::Whole(name, std::move(texture)) : nullptr;
}

}  // namespace

ENGINE_RESOURCE_LOADER(Sprite, LoadSprite);

}  // namespace engine
