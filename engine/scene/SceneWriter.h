#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class ResourceCache;
class SceneObject;

/// The scene file that builds `roots` and their descendants again: names, tags, layers, active
/// flags, local poses, every component with its enabled flag and reflected fields. References
/// between written objects become "@id"s; references outside them and resources made by code
/// are written as null. Template instances are written out in full.
nlohmann::json WriteScene(const std::vector<SceneObject*>& roots, const ResourceCache& resources);

/// Writes WriteScene's file to `path`, indented, replacing the file only once the new one is
/// complete. Returns what went wrong, or nothing.
std::string SaveScene(const std::vector<SceneObject*>& roots, const ResourceCache& resources, const std::string& path);

}  // namespace engine
