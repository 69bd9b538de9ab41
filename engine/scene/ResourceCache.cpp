/*
 * Finds content files by bare name and loads templates and typed resources on first request,
 * sharing them afterwards. The loaders are process-wide, while the file index and the loaded
 * resources belong to each cache. Failed lookups and reads of templates are logged and return
 * null. The free functions at the end pass requests on to the current world's cache.
 */
#include "engine/scene/ResourceCache.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/ContentFiles.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// ENGINE_RESOURCE_LOADER registers from static initialisers in other source files, whose order is
// not fixed; a static inside the function exists by the first of those calls.
std::unordered_map<std::type_index, ResourceCache::Loader>& Loaders() {
    static std::unordered_map<std::type_index, ResourceCache::Loader> loaders;
    return loaders;
}

}  // namespace

void ResourceCache::RegisterLoader(std::type_index type, Loader loader) { Loaders()[type] = std::move(loader); }

ResourceCache::ResourceCache(const ContentFiles& content) : content_(content) {
    for (const std::string& path : content_.List()) {
        if (path.starts_with("scenes/") || path.starts_with("remote/")) continue;
        // First listed wins, so a name means the same file however deep it sits.
        const size_t slash = path.rfind('/');
        // "ui/icons/star.png" is filed under "star.png"; emplace leaves an existing entry alone.
        files_.emplace(slash == std::string::npos ? path : path.substr(slash + 1), path);
    }
}

// The order of `extensions` is the order of preference. Keys hold no folders, so a `name`
// containing a slash finds nothing.
std::string ResourceCache::FindFile(std::string_view name, std::initializer_list<std::string_view> extensions) const {
    for (std::string_view ext : extensions) {
        auto it = files_.find(std::string(name) + std::string(ext));
        if (it != files_.end()) return it->second;
    }
    return {};
}

// Only a successful load is remembered, so a failed one is tried and logged again at the next
// request.
std::shared_ptr<const Template> ResourceCache::LoadTemplate(const std::string& name) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    const std::string file = FindFile(name, {".template.json"});
    if (file.empty()) {
        LogError("no template resource named \"" + name + "\" under " + content_.where());
        return nullptr;
    }
    ContentJson read = ReadContentJson(content_, file);
    if (!read) {
        LogError(read.error);
        return nullptr;
    }
    auto root = std::make_shared<nlohmann::json>(std::move(read.root));
    if (root->is_discarded() || !root->is_object()) {
        LogError(file + ": not a JSON object (template \"" + name + "\")");
        return nullptr;
    }
    auto t = std::make_shared<Template>(Template{name, file, root});
    templates_[name] = t;
    return t;
}

// The type is part of the key, so two kinds of resource can share a name. The loader receives this
// cache and can load what its resource depends on.
std::shared_ptr<void> ResourceCache::Load(std::type_index type, const std::string& name) {
    const auto key = std::make_pair(type, name);
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    auto loader = Loaders().find(type);
    if (loader == Loaders().end()) {
        LogError("no loader for the resource kind of \"" + name + "\"");
        return nullptr;
    }
    auto resource = loader->second(name, *this);
    if (resource) loaded_[key] = resource;
    return resource;
}

void ResourceCache::Add(std::type_index type, const std::string& name, std::shared_ptr<void> resource) {
    loaded_[std::make_pair(type, name)] = std::move(resource);
}

// The caller casts the untyped pointer back to its own type unchecked, so what is stored under a
// type must really point to that type.
std::shared_ptr<void> LoadResourceByType(const std::type_info& type, const std::string& name) {
    return World::Current().Resources().Load(std::type_index(type), name);
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& name) {
    return World::Current().Resources().LoadTemplate(name);
}

std::string ResourceCache::NameOf(const void* resource) const {
    for (const auto& [key, loaded] : loaded_)
        if (loaded.get() == resource) return key.second;
    return {};
}

}  // namespace engine
