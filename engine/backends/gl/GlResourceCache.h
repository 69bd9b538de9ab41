#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/backends/gl/Gl.h"

namespace engine {

class Mesh;
class Texture;

/// GPU copies of meshes and textures keyed by id and version. Copies not used for a while are
/// released, so meshes and textures freed by the scene don't pile up on the GPU. Create and
/// destroy it with its context current.
class GlResourceCache {
public:
    struct GpuMesh {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        uint32_t version = 0;
        uint64_t lastUsed = 0;
    };

    GlResourceCache();
    ~GlResourceCache();
    GlResourceCache(const GlResourceCache&) = delete;
    GlResourceCache& operator=(const GlResourceCache&) = delete;

    /// The mesh's GPU copy, uploaded on first use or after its version changed; null for a mesh
    /// with nothing to draw or indices out of range (logged once).
    const GpuMesh* Mesh(const engine::Mesh& mesh, uint64_t frame);
    /// The texture's GPU copy; a 1×1 white one for null, for pixels that don't match the size or
    /// for a size beyond the GPU's limit (logged once).
    GLuint Texture(const engine::Texture* texture, uint64_t frame);
    /// Frees the copies not used in the last `idleFrames` frames.
    void ReleaseUnused(uint64_t frame, uint64_t idleFrames);

    size_t textureCount() const { return textures_.size() + (white_ ? 1 : 0); }
    /// Vertex and index buffers.
    size_t bufferCount() const { return 2 * meshes_.size(); }

private:
    struct GpuTexture {
        GLuint id = 0;
        uint32_t version = 0;
        uint64_t lastUsed = 0;
    };

    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    GLuint white_ = 0;
    GLint maxTextureSize_ = 0;
};

}  // namespace engine
