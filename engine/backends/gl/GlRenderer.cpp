/*
 * Draws one FrameData per Draw call: it clears the window's framebuffer, then draws opaque meshes
 * grouped by program, then transparent meshes, quads and lines back to front, then the UI on top
 * without a depth test. Lights are collected first because their counts select the mesh shader
 * variant. Blended content and UI share one path, DrawSteps, fed with a vertex list and steps that
 * each draw a run of sprite vertices or one mesh. frameNumber_ tells when a variant's per-frame
 * uniforms are stale, and current_ avoids needless program switches.
 */
#include "engine/backends/gl/GlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <malloc.h>

#include "engine/backends/gl/Gl.h"
#include "engine/backends/gl/GlProgram.h"
#include "engine/backends/gl/GlResourceCache.h"
#include "engine/backends/gl/GlShaders.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// About ten seconds at 60 fps: long enough to survive a menu, short enough not to hoard.
constexpr uint64_t kIdleFramesBeforeRelease = 600;
constexpr uint64_t kReleaseCheckInterval = 60;

// Depth along the camera's forward axis in clip space: grows with distance for any projection
// used with a less-than depth test, whichever handedness the camera uses.
float ClipDepth(const glm::mat4& viewProjection, glm::vec3 point) {
    // There is no division by w: a point behind a perspective camera has a negative w, which would
    // flip the sign and break the order.
    return (viewProjection * glm::vec4(point, 1.0f)).z;
}

glm::vec3 BoundsCentre(const FrameData::MeshDraw& draw) {
    return glm::vec3(draw.model * glm::vec4(0.5f * (draw.mesh->boundsMin + draw.mesh->boundsMax), 1.0f));
}

// Column 2, row 3 feeds view z into clip w: it is -1 or 1 in the usual perspective matrices and 0
// when w doesn't depend on depth.
bool IsOrthographic(const glm::mat4& projection) { return projection[2][3] == 0.0f; }

// True when the mesh's bounds lie wholly beyond one side of the view volume (tested in clip
// space, so it holds for any projection; the depth test assumes the widest, -w..w, range).
bool OutsideView(const glm::mat4& viewProjection, const FrameData::MeshDraw& draw) {
    const glm::mat4 toClip = viewProjection * draw.model;
    // Two counters per axis, for beyond +w and beyond -w. Only all eight corners past the same
    // side prove the box is out of view. A box around the camera has corners past different sides
    // and is kept, as are some boxes just off an edge, which costs a draw but loses nothing
    // visible.
    int outside[6] = {};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner choose max or min for each axis: corner 5 is binary 101, giving max
        // x, min y and max z.
        const glm::vec3 local{corner & 1 ? draw.mesh->boundsMax.x : draw.mesh->boundsMin.x,
                              corner & 2 ? draw.mesh->boundsMax.y : draw.mesh->boundsMin.y,
                              corner & 4 ? draw.mesh->boundsMax.z : draw.mesh->boundsMin.z};
        const glm::vec4 clip = toClip * glm::vec4(local, 1.0f);
        for (int axis = 0; axis < 3; ++axis) {
            outside[2 * axis] += clip[axis] > clip.w;
            outside[2 * axis + 1] += clip[axis] < -clip.w;
        }
    }
    return std::find(std::begin(outside), std::end(outside), 8) != std::end(outside);
}

// llvmpipe frees its binning memory after every frame; glibc would hand it back to the kernel
// and fault it in again on the next one, which costs about half of a busy frame.
void KeepSoftwareRasterizerMemory() {
#ifdef __GLIBC__
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // 256 << 20 is 256 MiB, the free memory glibc may keep at the top of the heap before trimming
    // it. glGetString can return null, which strstr must not be given.
    if (renderer && std::strstr(renderer, "llvmpipe")) mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

// Over an opaque pixel a source alpha of 0.25 yields 0.25 + 1 × 0.75 = 1 in the normal mode; the
// additive mode takes none of the source's alpha and all of the destination's.
void UseBlending(bool additive) {
    // Destination alpha stays opaque so that read-back frames are too.
    if (additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

GlRenderer::GlRenderer(std::function<void()> present) : present_(std::move(present)) {
#if defined(__EMSCRIPTEN__)  // a browser's WebGL2 is OpenGL ES 3.0
    const bool desktop = false;
#else
    const bool desktop = epoxy_is_desktop_gl();
    // epoxy gives the version as major × 10 + minor, so 3.3 is 33. Returning here skips creating
    // cache_, hence the null check in gpuObjects, and never sets ready_ to true, so Draw does
    // nothing.
    if (epoxy_gl_version() < (desktop ? 33 : 30)) {
        LogError(std::string("renderer: ") + (desktop ? "OpenGL 3.3" : "OpenGL ES 3.0") + " is needed, the context offers " +
                 std::to_string(epoxy_gl_version() / 10) + "." + std::to_string(epoxy_gl_version() % 10));
        return;
    }
#endif
    prelude_ = GlShaders::Prelude(desktop);
    KeepSoftwareRasterizerMemory();
    cache_ = std::make_unique<GlResourceCache>();
    spriteProgram_ = std::make_unique<GlProgram>("sprite", prelude_ + GlShaders::kSpriteVertex,
                                                 prelude_ + GlShaders::kSpriteFragment);
    ready_ = spriteProgram_->Valid();
    if (!ready_) return;
    spriteProjection_ = spriteProgram_->Uniform("uProjection");
    spriteProgram_->Use();
    glUniform1i(spriteProgram_->Uniform("uTexture"), 0);
    // Unlit, then every count of lights; each textured or not.
    meshPrograms_.resize(size_t(1 + (kMaxDirectionalLights + 1) * (kMaxPointLights + 1)) * 2);

    glGenVertexArrays(1, &spriteArray_);
    glGenBuffers(1, &spriteBuffer_);
    // The vertex array records the layout and the buffer bound when each pointer is set, so the
    // buffer must be bound first. DrawSteps later refills this same buffer and the recorded layout
    // stays valid.
    glBindVertexArray(spriteArray_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
    const auto stride = GLsizei(sizeof(SpriteVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(SpriteVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(SpriteVertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(SpriteVertex, color));
    glBindVertexArray(0);
}

GlRenderer::~GlRenderer() {
    glDeleteVertexArrays(1, &spriteArray_);
    glDeleteBuffers(1, &spriteBuffer_);
}

void GlRenderer::Draw(const FrameData& frame) {
    ++frameNumber_;
    // Cleared first, so that after a frame turned away below ReadPixels fails rather than
    // returning stale contents.
    frameReadable_ = false;
    if (!ready_ || frame.width <= 0 || frame.height <= 0) return;
    width_ = frame.width;
    height_ = frame.height;
    // Other code may have bound a program since the last frame, so the first Use of a frame must
    // really bind.
    current_ = nullptr;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    // Scissor and the colour and depth masks also limit glClear, so they are reset before it. With
    // depth writes off, the old frame's depth would survive and hide new meshes.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    const glm::vec4 clear = frame.view.clearColor;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glActiveTexture(GL_TEXTURE0);

    if (frame.hasView) DrawScene(frame);
    DrawUi(frame);

    if (frameNumber_ % kReleaseCheckInterval == 0) cache_->ReleaseUnused(frameNumber_, kIdleFramesBeforeRelease);
    frameReadable_ = true;
}

void GlRenderer::Present() {
    if (!present_) return;
    present_();
    // Swapping leaves the back buffer undefined.
    frameReadable_ = false;
}

GpuObjects GlRenderer::gpuObjects() const {
    GpuObjects held;
    if (!cache_) return held;
    held.textures = cache_->textureCount();
    held.buffers = cache_->bufferCount() + (spriteBuffer_ ? 1 : 0);
    held.programs = size_t(std::count_if(meshPrograms_.begin(), meshPrograms_.end(),
                                         [](const MeshProgram& p) { return p.program != nullptr; })) +
                    (spriteProgram_ ? 1 : 0);
    return held;
}

bool GlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (!frameReadable_) return false;
    width = width_;
    height = height_;
    const size_t rowBytes = size_t(width) * 4;
    std::vector<uint8_t> bottomFirst(rowBytes * size_t(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    rgba.resize(bottomFirst.size());
    // GL returns the bottom row first and the caller gets the top row first: at height 3, output
    // row 0 comes from row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomFirst.data() + size_t(height - 1 - y) * rowBytes, rowBytes, rgba.data() + size_t(y) * rowBytes);
    // The window shows the frame opaque whatever alpha the clear colour had.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

void GlRenderer::DrawScene(const FrameData& frame) {
    viewProjection_ = frame.view.projection * frame.view.view;
    // The usual GL projections flip the z axis, so an unmirrored camera has a negative determinant
    // here and a positive one means the image is mirrored. DrawMesh needs this to choose the front
    // face.
    mirrored_ = glm::determinant(viewProjection_) > 0.0f;
    CollectLights(frame);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    // Opaque, grouped by program, nearest first so that hidden fragments fail the depth test early.
    order_.clear();
    for (uint32_t i = 0; i < frame.meshes.size(); ++i) {
        const FrameData::MeshDraw& draw = frame.meshes[i];
        if (draw.mesh && !draw.transparent && !OutsideView(viewProjection_, draw))
            order_.push_back({ProgramIndex(draw), ClipDepth(viewProjection_, BoundsCentre(draw)), i});
    }
    std::sort(order_.begin(), order_.end(), [](const Ordered& a, const Ordered& b) {
        return a.program != b.program ? a.program < b.program : a.depth < b.depth;
    });
    for (const Ordered& o : order_) DrawMesh(frame.meshes[o.index], frame);

    BuildBlendedSteps(frame);
    glEnable(GL_BLEND);
    // Blended content is tested against the opaque depth but doesn't write its own, so one
    // transparent surface can't hide another drawn later.
    glDepthMask(GL_FALSE);
    DrawSteps(sceneVertices_, blendedSteps_, frame.view.projection, frame);
    glDepthMask(GL_TRUE);
}

// Keeps the first lights of each type up to the array limits, in frame order, and ignores the
// rest. A zero direction is skipped because normalising it would give NaN, and so is a point light
// without range. Each count is raised in the last write for its light, so that the writes before
// it use the same slot.
void GlRenderer::CollectLights(const FrameData& frame) {
    Lights& l = lights_;
    l.directional = l.point = 0;
    for (const FrameData::Light& light : frame.lights) {
        const glm::vec3 color = light.color * light.intensity;
        if (light.type == FrameData::LightType::Directional && l.directional < kMaxDirectionalLights &&
            glm::dot(light.direction, light.direction) > 0.0f) {
            l.toLight[l.directional] = -glm::normalize(light.direction);
            l.directionalColor[l.directional++] = color;
        } else if (light.type == FrameData::LightType::Point && l.point < kMaxPointLights && light.range > 0.0f) {
            l.position[l.point] = light.position;
            l.pointColor[l.point] = color;
            l.range[l.point++] = light.range;
        }
    }
}

// Lighting 0 is unlit; the lit variants follow, one for each pair of light counts, and the lowest
// bit says textured. If kMaxPointLights were 4, a textured mesh under 1 directional and 2 point
// lights would get (1 + 1 × 5 + 2) × 2 + 1 = 17. Lit with no lights gives lighting 1, so it stays
// distinct from unlit.
int GlRenderer::ProgramIndex(const FrameData::MeshDraw& draw) const {
    const int lighting = draw.lit ? 1 + lights_.directional * (kMaxPointLights + 1) + lights_.point : 0;
    return lighting * 2 + (draw.texture ? 1 : 0);
}

// Undoes ProgramIndex, builds the variant on first use and binds it. Index 17, again with 4 point
// lights at most, gives 17 / 2 - 1 = 7, then 7 / 5 = 1 directional and 7 % 5 = 2 point lights.
// Returns null if the shader failed; the failed program keeps its slot, so it isn't compiled again
// for every mesh.
GlRenderer::MeshProgram* GlRenderer::UseMeshProgram(int index, const FrameData& frame) {
    MeshProgram& variant = meshPrograms_[size_t(index)];
    const bool lit = index >= 2;
    const int directional = lit ? (index / 2 - 1) / (kMaxPointLights + 1) : 0;
    const int point = lit ? (index / 2 - 1) % (kMaxPointLights + 1) : 0;
    if (!variant.program) {
        const std::string features = "#define LIT " + std::to_string(lit) + "\n#define TEXTURED " +
                                     std::to_string(index % 2) + "\n#define DIRECTIONAL_LIGHTS " +
                                     std::to_string(directional) + "\n#define POINT_LIGHTS " +
                                     std::to_string(point) + "\n";
        variant.program = std::make_unique<GlProgram>("mesh", prelude_ + GlShaders::kMeshVertex,
                                                      prelude_ + features + GlShaders::kMeshFragment);
        const GlProgram& p = *variant.program;
        // A name that the variant's shader doesn't use gives -1, which GL ignores when it is set,
        // so the same fields serve every variant.
        variant.viewProjection = p.Uniform("uViewProjection");
        variant.model = p.Uniform("uModel");
        variant.normalMatrix = p.Uniform("uNormalMatrix");
        variant.color = p.Uniform("uColor");
        variant.ambient = p.Uniform("uAmbient");
        variant.cameraPosition = p.Uniform("uCameraPosition");
        variant.directionalToLight = p.Uniform("uDirectionalToLight");
        variant.directionalColor = p.Uniform("uDirectionalColor");
        variant.pointPosition = p.Uniform("uPointPosition");
        variant.pointColor = p.Uniform("uPointColor");
        variant.pointRange = p.Uniform("uPointRange");
        p.Use();
        glUniform1i(p.Uniform("uTexture"), 0);
        current_ = &p;
    }
    if (!variant.program->Valid()) return nullptr;
    Use(*variant.program);
    // Uniform values live in the program, so camera and lights are sent once per frame to each
    // variant used; DrawMesh sends what differs between meshes.
    if (variant.frameSet != frameNumber_) {
        variant.frameSet = frameNumber_;
        glUniformMatrix4fv(variant.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
        glUniform3fv(variant.ambient, 1, glm::value_ptr(frame.ambient));
        glUniform3fv(variant.cameraPosition, 1, glm::value_ptr(frame.view.position));
        const Lights& l = lights_;
        if (directional) {
            glUniform3fv(variant.directionalToLight, directional, glm::value_ptr(l.toLight[0]));
            glUniform3fv(variant.directionalColor, directional, glm::value_ptr(l.directionalColor[0]));
        }
        if (point) {
            glUniform3fv(variant.pointPosition, point, glm::value_ptr(l.position[0]));
            glUniform3fv(variant.pointColor, point, glm::value_ptr(l.pointColor[0]));
            glUniform1fv(variant.pointRange, point, l.range);
        }
    }
    return &variant;
}

void GlRenderer::DrawMesh(const FrameData::MeshDraw& draw, const FrameData& frame) {
    const GlResourceCache::GpuMesh* gpu = cache_->Mesh(*draw.mesh, frameNumber_);
    if (!gpu) return;
    const MeshProgram* program = UseMeshProgram(ProgramIndex(draw), frame);
    if (!program) return;
    const glm::mat3 linear(draw.model);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale: a scale
    // of (2, 1, 1) gives (0.5, 1, 1).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    // A mirroring model or camera turns the winding around; keep culling the faces at the back.
    const bool flipped = (glm::determinant(linear) < 0.0f) != mirrored_;
    glFrontFace(flipped ? GL_CW : GL_CCW);

    glUniformMatrix4fv(program->model, 1, GL_FALSE, glm::value_ptr(draw.model));
    glUniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(program->color, 1, glm::value_ptr(draw.color));
    if (draw.texture) glBindTexture(GL_TEXTURE_2D, cache_->Texture(draw.texture, frameNumber_));
    glBindVertexArray(gpu->vertexArray);
    const bool range = draw.indexCount > 0 && draw.firstIndex + draw.indexCount <= uint32_t(gpu->indexCount);
    // An index count of zero means the whole mesh. The last argument is a byte offset into the
    // mesh's index buffer, so a range starting at index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, range ? GLsizei(draw.indexCount) : gpu->indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(uintptr_t(range ? draw.firstIndex : 0) * sizeof(uint32_t)));
}

void GlRenderer::BuildBlendedSteps(const FrameData& frame) {
    // One index space over transparent meshes, then quads, then lines.
    const auto meshCount = uint32_t(frame.meshes.size());
    const auto quadBase = meshCount, lineBase = meshCount + uint32_t(frame.quads.size());
    order_.clear();
    for (uint32_t i = 0; i < meshCount; ++i) {
        const FrameData::MeshDraw& draw = frame.meshes[i];
        if (draw.mesh && draw.transparent && !OutsideView(viewProjection_, draw))
            order_.push_back({0, ClipDepth(viewProjection_, BoundsCentre(draw)), i});
    }
    for (uint32_t i = 0; i < frame.quads.size(); ++i) {
        const FrameData::Quad& quad = frame.quads[i];
        const glm::vec3 centre = quad.billboard ? quad.position : glm::vec3(quad.model[3]);
        order_.push_back({0, ClipDepth(viewProjection_, centre), quadBase + i});
    }
    for (uint32_t i = 0; i < frame.lines.size(); ++i) {
        const FrameData::Line& line = frame.lines[i];
        // A single point has no direction to widen across, and an empty line would divide by zero
        // below.
        if (line.points.size() < 2) continue;
        glm::vec3 sum(0.0f);
        for (const glm::vec3& p : line.points) sum += p;
        order_.push_back({0, ClipDepth(viewProjection_, sum / float(line.points.size())), lineBase + i});
    }
    // Farthest first; equal depths keep the order they were given in.
    std::stable_sort(order_.begin(), order_.end(), [](const Ordered& a, const Ordered& b) { return a.depth > b.depth; });

    sceneVertices_.clear();
    blendedSteps_.clear();
    const glm::mat4& view = frame.view.view;
    // Runs emit and adds its vertices to the last step if texture and blend mode match, or else
    // opens a new step. Only the last step may grow, or the back-to-front order would be lost. Two
    // like quads in a row make one step of 12 vertices; a mesh between them makes two steps of 6.
    const auto addVertices = [&](const Texture* texture, bool additive, auto&& emit) {
        const auto first = uint32_t(sceneVertices_.size());
        emit();
        const auto count = uint32_t(sceneVertices_.size()) - first;
        BlendedStep* last = blendedSteps_.empty() ? nullptr : &blendedSteps_.back();
        if (last && !last->mesh && last->texture == texture && last->additive == additive)
            last->vertexCount += count;
        else
            blendedSteps_.push_back({nullptr, texture, additive, first, count});
    };
    const auto quadCorners = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color) {
        // a, b, c, d: the corners at uv (0,0), (1,0), (1,1), (0,1).
        sceneVertices_.insert(sceneVertices_.end(), {{a, {0, 0}, color}, {b, {1, 0}, color}, {c, {1, 1}, color},
                                                     {a, {0, 0}, color}, {c, {1, 1}, color}, {d, {0, 1}, color}});
    };

    for (const Ordered& o : order_) {
        if (o.index < quadBase) {
            // The step points into frame.meshes, so it is valid only while this frame's data is.
            blendedSteps_.push_back({&frame.meshes[o.index], nullptr, false, 0, 0});
        } else if (o.index < lineBase) {
            const FrameData::Quad& quad = frame.quads[o.index - quadBase];
            addVertices(quad.texture, quad.additive, [&] {
                const glm::vec2 half = 0.5f * quad.size;
                const glm::vec2 offsets[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                glm::vec3 corner[4];
                for (int k = 0; k < 4; ++k) {
                    const glm::vec2 local = offsets[k] * half;
                    // Both kinds end up in view space, since DrawSteps applies only the
                    // projection. A billboard adds its offsets after the view transform, which
                    // keeps it parallel to the screen however the camera turns.
                    corner[k] = quad.billboard
                                    ? glm::vec3(view * glm::vec4(quad.position, 1.0f)) + glm::vec3(local, 0.0f)
                                    : glm::vec3(view * quad.model * glm::vec4(local, 0.0f, 1.0f));
                }
                quadCorners(corner[0], corner[1], corner[2], corner[3], quad.color);
            });
        } else {
            const FrameData::Line& line = frame.lines[o.index - lineBase];
            addVertices(nullptr, false, [&] {
                // A ribbon in view space, widened across both the line and the line of sight.
                const size_t n = line.points.size();
                std::vector<glm::vec3> points(n), left(n), right(n);
                for (size_t k = 0; k < n; ++k) points[k] = glm::vec3(view * glm::vec4(line.points[k], 1.0f));
                const bool orthographic = IsOrthographic(frame.view.projection);
                glm::vec3 side(0.5f * line.width, 0.0f, 0.0f);
                for (size_t k = 0; k < n; ++k) {
                    // Inner points take the direction from the previous to the next point, which
                    // evens out the joints; the two ends use their single segment. The test for k
                    // > 0 also keeps the unsigned k - 1 from wrapping.
                    const glm::vec3 along = points[std::min(k + 1, n - 1)] - points[k > 0 ? k - 1 : 0];
                    // In view space the eye is the origin, so a perspective line of sight runs
                    // from the point to it; an orthographic one is parallel to z everywhere.
                    const glm::vec3 toEye = orthographic ? glm::vec3(0, 0, 1) : -points[k];
                    const glm::vec3 across = glm::cross(along, toEye);
                    // The cross product vanishes when the line runs straight at the eye or its
                    // points coincide. The previous point's side, or the x axis at the start, is
                    // then kept, as normalising would divide by zero.
                    if (glm::dot(across, across) > 1e-12f) side = glm::normalize(across) * (0.5f * line.width);
                    left[k] = points[k] - side;
                    right[k] = points[k] + side;
                }
                for (size_t k = 0; k + 1 < n; ++k) quadCorners(left[k], right[k], right[k + 1], left[k + 1], line.color);
            });
        }
    }
}

void GlRenderer::DrawUi(const FrameData& frame) {
    uiVertices_.clear();
    uiSteps_.clear();
    for (const FrameData::UiVertex& v : frame.uiVertices)
        uiVertices_.push_back({glm::vec3(v.position, 0.0f), v.uv, v.color});
    for (const FrameData::UiBatch& batch : frame.uiBatches) {
        if (size_t(batch.firstVertex) + batch.vertexCount > frame.uiVertices.size()) {
            if (!loggedBadUiBatch_)
                LogError("renderer: UI batch at vertex " + std::to_string(batch.firstVertex) + " with " +
                         std::to_string(batch.vertexCount) + " vertices runs past the " +
                         std::to_string(frame.uiVertices.size()) + " given; skipped");
            loggedBadUiBatch_ = true;
            continue;
        }
        uiSteps_.push_back({nullptr, batch.texture, false, batch.firstVertex, batch.vertexCount});
    }
    if (uiSteps_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // One unit is one pixel, with the origin at the bottom left and y upwards: in a window 800
    // pixels wide, x = 400 lands at clip 0, the middle.
    const glm::mat4 pixels = glm::ortho(0.0f, float(width_), 0.0f, float(height_), -1.0f, 1.0f);
    DrawSteps(uiVertices_, uiSteps_, pixels, frame);
}

// Uploads all vertices once, then walks the steps in order. The scene and the UI use the same
// buffer in turn: glBufferData gives it new contents while draws already issued keep the old.
// Depth testing, depth writes and enabling the blend are left to the caller.
void GlRenderer::DrawSteps(const std::vector<SpriteVertex>& vertices, const std::vector<BlendedStep>& steps,
                           const glm::mat4& spriteProjection, const FrameData& frame) {
    if (steps.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(SpriteVertex)), vertices.data(), GL_STREAM_DRAW);
    Use(*spriteProgram_);
    // The projection is stored in the sprite program, so it survives mesh steps that switch to
    // other programs.
    glUniformMatrix4fv(spriteProjection_, 1, GL_FALSE, glm::value_ptr(spriteProjection));

    // Tells whether the sprite program, vertex array and culling state are in place. DrawMesh
    // binds its own, so the flag drops after each mesh, and they are restored only when a sprite
    // step follows.
    bool spriteState = false;
    for (const BlendedStep& step : steps) {
        if (step.mesh) {
            glEnable(GL_CULL_FACE);
            UseBlending(false);
            DrawMesh(*step.mesh, frame);
            spriteState = false;
            continue;
        }
        if (!spriteState) {
            Use(*spriteProgram_);
            glDisable(GL_CULL_FACE);  // sprites and ribbons show both sides
            glBindVertexArray(spriteArray_);
            spriteState = true;
        }
        UseBlending(step.additive);
        glBindTexture(GL_TEXTURE_2D, cache_->Texture(step.texture, frameNumber_));
        glDrawArrays(GL_TRIANGLES, GLint(step.firstVertex), GLsizei(step.vertexCount));
    }
}

// Compares addresses, so a program bound without going through here must be recorded in current_
// by hand, as UseMeshProgram does after building a variant.
void GlRenderer::Use(const GlProgram& program) {
    if (current_ == &program) return;
    program.Use();
    current_ = &program;
}

}  // namespace engine
