#pragma once
#include <cstdint>
#include <vector>
#include <glm/glm.hpp>

namespace engine {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

/// CPU-side triangle mesh. Backends key their GPU copy by (`Id()`, `version`): bump `version`
/// after changing the vertices or indices. Ids are never reused, so a freed mesh can't alias a new
/// one; a copy gets its own id, and assigning to a mesh bumps its version.
class Mesh {
public:
    Mesh();
    /// Takes the geometry and computes the bounds.
    Mesh(std::vector<Vertex> vertexData, std::vector<uint32_t> indexData);
    Mesh(const Mesh& other);
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(const Mesh& other);
    Mesh& operator=(Mesh&& other) noexcept;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // triangles, counter-clockwise around the outward normal
    /// Index ranges drawn with material slot 0, 1, ...; empty: every slot draws all indices.
    struct SubMesh {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    std::vector<SubMesh> subMeshes;
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    uint32_t version = 0;

    uint64_t Id() const { return id_; }
    /// Recomputes the local bounds after the vertices changed.
    void RecalculateBounds();

private:
    uint64_t id_;
};

}  // namespace engine
