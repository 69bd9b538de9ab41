/*
 * Builds one mesh from a JSON list of primitive shapes, each placed by its own position, rotation
 * and scale. Vertices are baked into a shared array as the parts are read, while indices are
 * gathered by slot and joined afterwards into one sub-mesh per slot. A fault in the file or in a
 * part is logged and yields null, never a partial mesh.
 */
#include "engine/render/CompositeMesh.h"

#include <map>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/ContentFiles.h"
#include "engine/render/Primitives.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// A missing key gives the fallback and a single number fills all three axes, so a scale of 2 means
// (2, 2, 2). Anything else throws, and the part loop adds the file and part index to the message.
glm::vec3 Vec3(const nlohmann::json& part, const char* key, glm::vec3 fallback) {
    auto it = part.find(key);
    if (it == part.end()) return fallback;
    if (IsFloat(*it)) return glm::vec3(it->get<float>());
    if (!it->is_array() || it->size() != 3 || !IsFloat((*it)[0]) || !IsFloat((*it)[1]) || !IsFloat((*it)[2]))
        throw std::runtime_error(std::string("field '") + key + "': expected [x, y, z] (numbers within float range)");
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

}  // namespace

std::shared_ptr<Mesh> LoadCompositeMesh(const std::string& name, ResourceCache& cache) {
    const std::string file = cache.FindFile(name, {".mesh.json"});
    // Having no such file is not logged, unlike a file that can't be read.
    if (file.empty()) return nullptr;
    const ContentJson read = ReadContentJson(cache.content(), file);
    if (!read) {
        LogError(read.error);
        return nullptr;
    }
    const auto& root = read.root;
    if (root.is_discarded() || !root.is_object() || !root.contains("parts") || !root["parts"].is_array()) {
        LogError(file + ": field 'parts': expected a list of shapes");
        return nullptr;
    }
    std::map<int, std::vector<uint32_t>> indicesBySlot;
    auto mesh = std::make_shared<Mesh>();
    for (size_t i = 0; i < root["parts"].size(); ++i) {
        const auto& part = root["parts"][i];
        try {
            if (!part.is_object() || !part.contains("shape") || !part["shape"].is_string())
                throw std::runtime_error("field 'shape': expected a shape name");
            auto shape = Primitives::ByName(part["shape"].get<std::string>());
            if (!shape) throw std::runtime_error("field 'shape': no shape \"" + part["shape"].get<std::string>() + "\"");
            // A slot that isn't a number makes value() throw, which the catch below reports like
            // the other faults.
            const int slot = part.value("slot", 0);
            if (slot < 0 || slot > 15) throw std::runtime_error("field 'slot': expected 0 to 15");
            // Applied right to left: scale, then rotation, then position, so a part is scaled
            // along its own axes.
            const glm::mat4 m = glm::translate(glm::mat4(1.0f), Vec3(part, "position", glm::vec3(0.0f))) *
                                glm::mat4_cast(EulerToQuat(Vec3(part, "rotation", glm::vec3(0.0f)))) *
                                glm::scale(glm::mat4(1.0f), Vec3(part, "scale", glm::vec3(1.0f)));
            // The inverse transpose keeps normals perpendicular to their surface when the scale
            // differs between axes; they are normalized again afterwards.
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
            // Taken before the vertices are added, since a shape's indices count from 0: with 24
            // vertices already there, its index 3 becomes 27.
            const auto base = uint32_t(mesh->vertices.size());
            for (const Vertex& v : shape->vertices)
                mesh->vertices.push_back({glm::vec3(m * glm::vec4(v.position, 1.0f)), glm::normalize(normalMatrix * v.normal), v.uv});
            auto& slotIndices = indicesBySlot[slot];
            for (uint32_t index : shape->indices) slotIndices.push_back(base + index);
        } catch (const std::exception& e) {
            LogError(file + ": parts[" + std::to_string(i) + "] " + e.what());
            return nullptr;
        }
    }
    // One sub-mesh per slot from 0 to the highest used, in slot order.
    const int slots = indicesBySlot.empty() ? 0 : indicesBySlot.rbegin()->first + 1;
    for (int slot = 0; slot < slots; ++slot) {
        // Indexing the map creates an empty list for an unused slot. Parts in slots 0 and 2 thus
        // give three sub-meshes, the middle one with no indices, and sub-mesh numbers keep
        // matching slots.
        const auto& list = indicesBySlot[slot];
        // The start is the index count so far, so this must come before the insert.
        mesh->subMeshes.push_back({uint32_t(mesh->indices.size()), uint32_t(list.size())});
        mesh->indices.insert(mesh->indices.end(), list.begin(), list.end());
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace engine
