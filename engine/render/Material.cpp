/*
 * Copies materials without their owner and loads them from JSON. The loader finds the file, parses
 * it and walks its keys; a bad field throws a MaterialFileError, which the loader catches itself,
 * logs with the file name and turns into null. A half-filled material therefore never reaches the
 * caller.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/ContentFiles.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/ResourceCache.h"

namespace engine {

Material::Material(const Material& other)
    : name(other.name), color(other.color), texture(other.texture), transparent(other.transparent) {}

// Leaves owner_ as it was: assigning changes how this material looks, not which renderer it was
// made for.
Material& Material::operator=(const Material& other) {
    name = other.name;
    color = other.color;
    texture = other.texture;
    transparent = other.transparent;
    return *this;
}

namespace {

struct MaterialFileError {
    std::string message;
};

glm::vec4 ReadColor(const nlohmann::json& j) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        throw MaterialFileError{"field 'color': expected [r, g, b] or [r, g, b, a]"};
    // Alpha keeps this 1 when only three numbers are given: [1, 0, 0] gives (1, 0, 0, 1).
    glm::vec4 c{1.0f};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) throw MaterialFileError{"field 'color': expected numbers"};
        // Must come before get<float>, which converts without a range check.
        if (!IsFloat(j[i])) throw MaterialFileError{"field 'color': number out of range: " + j[i].dump()};
        c[int(i)] = j[i].get<float>();
    }
    return c;
}

std::shared_ptr<Material> LoadMaterial(const std::string& name, ResourceCache& cache) {
    const std::string file = cache.FindFile(name, {".material.json"});
    if (file.empty()) {
        LogError("no material \"" + name + ".material.json\" under " + cache.content().where());
        return nullptr;
    }
    const ContentJson read = ReadContentJson(cache.content(), file);
    if (!read) {
        LogError(read.error);
        return nullptr;
    }
    const auto& root = read.root;
    auto material = std::make_shared<Material>();
    material->name = name;
    try {
        if (!root.is_object()) throw MaterialFileError{"not a JSON object"};
        for (const auto& [key, value] : root.items()) {
            if (key == "color") {
                material->color = ReadColor(value);
            } else if (key == "transparent") {
                if (!value.is_boolean()) throw MaterialFileError{"field 'transparent': expected true or false"};
                material->transparent = value.get<bool>();
            } else if (key == "texture") {
                if (!value.is_string()) throw MaterialFileError{"field 'texture': expected an image name"};
                const std::string image = value.get<std::string>();
                // Looked up before loading so that a missing image and an unreadable one get
                // different messages.
                if (cache.FindFile(image, {".png"}).empty())
                    throw MaterialFileError{"field 'texture': no image named \"" + image + "\""};
                // The cast checks nothing at run time; it relies on typeid(Texture) selecting a
                // loader that makes Textures.
                material->texture = std::static_pointer_cast<Texture>(cache.Load(typeid(Texture), image));
                if (!material->texture) throw MaterialFileError{"field 'texture': image \"" + image + "\" can't be read"};
            } else if (key != "comment") {
                // Refusing unknown keys exposes a misspelt field, which would otherwise silently
                // keep its default. "comment" may hold any value.
                throw MaterialFileError{"field '" + key + "': unknown key"};
            }
        }
    } catch (const MaterialFileError& e) {
        LogError(file + ": " + e.message);
        return nullptr;
    }
    return material;
}

}  // namespace

ENGINE_RESOURCE_LOADER(Material, LoadMaterial);

}  // namespace engine
