/*
 * Manages mesh identity and local bounds. Each construction, copies and moves included, draws a
 * fresh id from one counter, while assignment keeps the target's id and raises its version.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {
namespace {

uint64_t NextMeshId() {
    static std::atomic<uint64_t> next{1};
    // Relaxed order is enough: ids only have to differ, and no other data is handed between
    // threads through the counter.
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

Mesh::Mesh(std::vector<Vertex> vertexData, std::vector<uint32_t> indexData)
    : vertices(std::move(vertexData)), indices(std::move(indexData)), id_(NextMeshId()) {
    RecalculateBounds();
}

Mesh::Mesh(const Mesh& other)
    : vertices(other.vertices), indices(other.indices), subMeshes(other.subMeshes), boundsMin(other.boundsMin),
      boundsMax(other.boundsMax), version(other.version), id_(NextMeshId()) {}

Mesh::Mesh(Mesh&& other) noexcept
    : vertices(std::move(other.vertices)), indices(std::move(other.indices)), subMeshes(std::move(other.subMeshes)),
      boundsMin(other.boundsMin), boundsMax(other.boundsMax), version(other.version),
      id_(NextMeshId()) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        vertices = other.vertices;
        indices = other.indices;
        subMeshes = other.subMeshes;
        boundsMin = other.boundsMin;
        boundsMax = other.boundsMax;
        // Counts on from this mesh's own version; taking the other's number could repeat one
        // already used with this id.
        ++version;
    }
    return *this;
}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    // Moving a vector onto itself could lose its contents.
    if (this != &other) {
        vertices = std::move(other.vertices);
        indices = std::move(other.indices);
        subMeshes = std::move(other.subMeshes);
        boundsMin = other.boundsMin;
        boundsMax = other.boundsMax;
        ++version;
    }
    return *this;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = glm::vec3(0.0f);
        return;
    }
    // Starts from a real vertex, not zero, so a mesh spanning x 2 to 5 doesn't get a box stretched
    // to the origin.
    boundsMin = boundsMax = vertices.front().position;
    for (const Vertex& v : vertices) {
        boundsMin = glm::min(boundsMin, v.position);
        boundsMax = glm::max(boundsMax, v.position);
    }
}

}  // namespace engine
