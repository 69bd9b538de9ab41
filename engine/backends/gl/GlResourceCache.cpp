/*
 * Uploads meshes and textures to OpenGL when they are first asked for or have changed, and hands
 * back the objects to draw with. A lookup finds or adds the entry for the id, stamps it with the
 * frame number, and checks and uploads the data again only if the version differs. Rejected data
 * keeps its entry too, so the check and its log line don't repeat until the version changes or the
 * entry is released. Uploads alter the vertex array, buffer and 2D texture bindings, so callers
 * must bind what they need after the lookup.
 */
#include "engine/backends/gl/GlResourceCache.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// With 4 vertices the highest index allowed is 3. An empty index list passes.
bool IndicesInRange(const engine::Mesh& mesh) {
    for (uint32_t index : mesh.indices)
        if (index >= mesh.vertices.size()) return false;
    return true;
}

void UploadMesh(const engine::Mesh& mesh, GlResourceCache::GpuMesh& gpu) {
    if (!gpu.vertexArray) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    // The vertex array records the index buffer binding and the attribute layout, so it must be
    // bound before both are set, and unbound before another index buffer is bound.
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, uv));
    glBindVertexArray(0);
    gpu.indexCount = GLsizei(mesh.indices.size());
}

// Also works for an entry that was never uploaded: GL ignores the name 0 in these calls.
void DeleteMesh(const GlResourceCache::GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
}

// Rows arrive top first; GL wants the bottom row first so that v = 0 is the bottom.
void UploadTexture(GLuint id, int width, int height, const uint8_t* rgba) {
    const size_t rowBytes = size_t(width) * 4;
    std::vector<uint8_t> flipped(rowBytes * size_t(height));
    // With height 3, output row 0 takes input row 2, row 1 stays, and row 2 takes input row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(rgba + size_t(height - 1 - y) * rowBytes, rowBytes, flipped.data() + size_t(y) * rowBytes);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // Needed after every upload: glTexImage2D replaces only level 0, and the minifying filter
    // below reads the smaller levels too.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamped: UI images and glyph sheets must not bleed in from the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GlResourceCache::GlResourceCache() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    UploadTexture(white_, 1, 1, white);
}

GlResourceCache::~GlResourceCache() {
    for (auto& entry : meshes_) DeleteMesh(entry.second);
    for (auto& entry : textures_) glDeleteTextures(1, &entry.second.id);
    glDeleteTextures(1, &white_);
}

const GlResourceCache::GpuMesh* GlResourceCache::Mesh(const engine::Mesh& mesh, uint64_t frame) {
    auto [it, added] = meshes_.try_emplace(mesh.Id());
    GpuMesh& gpu = it->second;
    gpu.lastUsed = frame;
    // A new entry starts at version 0, which the mesh may have as well, so `added` forces the
    // first upload.
    if (added || gpu.version != mesh.version) {
        gpu.version = mesh.version;
        // Cleared first, so a new version that is empty or rejected is not drawn from the old
        // buffers.
        gpu.indexCount = 0;
        if (!IndicesInRange(mesh))
            LogError("mesh " + std::to_string(mesh.Id()) + ": index out of range of its " +
                     std::to_string(mesh.vertices.size()) + " vertices; not drawn");
        else if (!mesh.indices.empty()) UploadMesh(mesh, gpu);
    }
    // The pointer leads into the map: later lookups leave it valid, but ReleaseUnused may erase
    // the entry behind it.
    return gpu.indexCount > 0 ? &gpu : nullptr;
}

GLuint GlResourceCache::Texture(const engine::Texture* texture, uint64_t frame) {
    if (!texture) return white_;
    auto [it, added] = textures_.try_emplace(texture->Id());
    GpuTexture& gpu = it->second;
    gpu.lastUsed = frame;
    if (added || gpu.version != texture->version) {
        gpu.version = texture->version;
        const std::string size = std::to_string(texture->width) + "x" + std::to_string(texture->height);
        const bool sizeMatches = texture->width > 0 && texture->height > 0 &&
                                 texture->rgba.size() == size_t(texture->width) * size_t(texture->height) * 4;
        const bool fits = texture->width <= maxTextureSize_ && texture->height <= maxTextureSize_;
        if (!sizeMatches || !fits) {
            LogError("texture '" + texture->name + "': " +
                     (sizeMatches ? size + " is larger than the " + std::to_string(maxTextureSize_) +
                                        " pixels the GPU takes"
                                  : std::to_string(texture->rgba.size()) + " bytes for " + size + " RGBA pixels") +
                     "; drawn white");
            // Id 0 marks a rejected texture, which the return below turns into the white one.
            glDeleteTextures(1, &gpu.id);
            gpu.id = 0;
        } else {
            if (!gpu.id) glGenTextures(1, &gpu.id);
            UploadTexture(gpu.id, texture->width, texture->height, texture->rgba.data());
        }
    }
    return gpu.id ? gpu.id : white_;
}

void GlResourceCache::ReleaseUnused(uint64_t frame, uint64_t idleFrames) {
    std::erase_if(meshes_, [&](const auto& entry) {
        // The subtraction is unsigned, so `frame` must not be below any stamp. With `idleFrames`
        // 60, a mesh last used in frame 100 survives frame 160 and goes in frame 161.
        if (frame - entry.second.lastUsed <= idleFrames) return false;
        DeleteMesh(entry.second);
        return true;
    });
    std::erase_if(textures_, [&](const auto& entry) {
        if (frame - entry.second.lastUsed <= idleFrames) return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

}  // namespace engine
