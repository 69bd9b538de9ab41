#include "engine/scene/ResourceCache.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::unordered_map<std::type_index, ResourceCache::Loader>& Loaders() {
    static std::unordered_map<std::type_index, ResourceCache::Loader> loaders;
    return loaders;
}

}  // namespace

void ResourceCache::RegisterLoader(std::type_index type, Loader loader) { Loaders()[type] = std::move(loader); }

ResourceCache::ResourceCache(std::string contentDir) : contentDir_(std::move(contentDir)) { Index(); }

void ResourceCache::Index() {
    namespace fs = std::filesystem;
    const fs::path root(contentDir_);
    // Links to folders are not followed, so a link back up the tree can't loop.
    std::error_code ec;
    fs::recursive_directory_iterator it(root, ec), end;
    if (ec == std::errc::no_such_file_or_directory) return;  // a world without content (tests build by hand)
    fs::path listing = root;
    for (; !ec && it != end; listing = it->path(), it.increment(ec)) {
        std::error_code unreadable;  // reported by the load that needs the entry, if one does
        if (it->status(unreadable).type() == fs::file_type::directory) {
            const fs::path rel = it->path().lexically_relative(root);
            if (rel == "scenes" || rel == "remote") it.disable_recursion_pending();
            continue;
        }
        // Anything else is indexed, a pipe or a broken link too, so that loading it names it.
        // First found wins, so a name means the same file however deep it sits.
        files_.emplace(it->path().filename().string(), it->path().string());
    }
    if (ec) LogError(listing.string() + ": cannot list the folder (" + ec.message() + "); content after it is left out");
}

std::string ResourceCache::FindFile(std::string_view name, std::initializer_list<std::string_view> extensions) const {
    for (std::string_view ext : extensions) {
        auto it = files_.find(std::string(name) + std::string(ext));
        if (it != files_.end()) return it->second;
    }
    return {};
}

std::shared_ptr<const Template> ResourceCache::LoadTemplate(const std::string& name) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    const std::string file = FindFile(name, {".template.json"});
    if (file.empty()) {
        LogError("no template resource named \"" + name + "\" under " + contentDir_);
        return nullptr;
    }
    ContentJson read = ReadContentJson(file);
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

std::shared_ptr<void> LoadResourceByType(const std::type_info& type, const std::string& name) {
    return World::Current().Resources().Load(std::type_index(type), name);
}

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& name) {
    return World::Current().Resources().LoadTemplate(name);
}

}  // namespace engine
