#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {

class ContentFiles;
struct Template;

/// Content loaded by name: templates, and whatever resource kinds the engine modules register
/// (materials, sprites, clips, ...). Each is loaded once per world and shared.
class ResourceCache {
public:
    using Loader = std::function<std::shared_ptr<void>(const std::string& name, ResourceCache& cache)>;

    explicit ResourceCache(const ContentFiles& content);
    /// Resources loaded so far (each once per world), for leak checks.
    size_t LoadedCount() const { return loaded_.size() + templates_.size(); }

    /// The content path for `name` with one of `extensions` (".png", ".material.json", ...)
    /// anywhere in the content outside scenes/ and remote/; empty if none.
    std::string FindFile(std::string_view name, std::initializer_list<std::string_view> extensions) const;
    const ContentFiles& content() const { return content_; }

    std::shared_ptr<const Template> LoadTemplate(const std::string& name);
    std::shared_ptr<void> Load(std::type_index type, const std::string& name);
    /// Adds a resource made by code (generated meshes, test fixtures) under a name.
    void Add(std::type_index type, const std::string& name, std::shared_ptr<void> resource);
    /// The name `resource` was loaded or added by; empty for one this cache does not hold.
    std::string NameOf(const void* resource) const;

    static void RegisterLoader(std::type_index type, Loader loader);

private:
    const ContentFiles& content_;
    std::unordered_map<std::string, std::string> files_;  // "name.ext" → content path
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded_;
    std::unordered_map<std::string, std::shared_ptr<const Template>> templates_;
};

/// Game-facing access to the current world's resources.
struct Resources {
    template <class R>
    static std::shared_ptr<R> Load(const std::string& name);
    static std::shared_ptr<const Template> LoadTemplate(const std::string& name);
};

std::shared_ptr<void> LoadResourceByType(const std::type_info& type, const std::string& name);

template <class R>
std::shared_ptr<R> Resources::Load(const std::string& name) {
    return std::static_pointer_cast<R>(LoadResourceByType(typeid(R), name));
}

/// Registers how a resource kind is loaded; place once in the kind's source file.
#define ENGINE_RESOURCE_LOADER(R, fn)                                                             \
    static const bool engine_resource_loader_##R [[maybe_unused]] = (::engine::ResourceCache::RegisterLoader( \
        std::type_index(typeid(R)), [](const std::string& n, ::engine::ResourceCache& c) {        \
            return std::static_pointer_cast<void>(fn(n, c));                                      \
        }), true)

}  // namespace engine
