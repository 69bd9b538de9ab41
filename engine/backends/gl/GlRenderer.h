#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/FrameData.h"

namespace engine {

class GlProgram;
class GlResourceCache;

/// Draws frames with OpenGL 3.3 core or OpenGL ES 3.0, whichever the current context offers, into
/// its default framebuffer: opaque meshes front to back, then transparent meshes, sprites and
/// lines back to front, then the UI. Meshes whose bounds lie outside the view are skipped; lights
/// beyond the first two directional and four point lights are left out. Works with either
/// handedness of view and projection. Create, use and destroy it with its context current.
class GlRenderer final : public RenderBackend {
public:
    /// `present` shows a drawn frame (the window's swap); leave it empty when drawing offscreen.
    explicit GlRenderer(std::function<void()> present = {});
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Draw(const FrameData& frame) override;
    void Present() override;
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
    GpuObjects gpuObjects() const override;

private:
    struct SpriteVertex {
        glm::vec3 position;  // view space for the scene, pixels for the UI
        glm::vec2 uv;
        glm::vec4 color;
    };
    // One transparent thing in the back-to-front order: a mesh, or a run of sprite vertices
    // sharing texture and blending.
    struct BlendedStep {
        const FrameData::MeshDraw* mesh = nullptr;
        const Texture* texture = nullptr;
        bool additive = false;
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
    };
    // A mesh program built for one set of features: lit or not, textured or not, and the
    // number of each kind of light.
    struct MeshProgram {
        std::unique_ptr<GlProgram> program;
        int viewProjection, model, normalMatrix, color, ambient, cameraPosition;
        int directionalToLight, directionalColor, pointPosition, pointColor, pointRange;
        uint64_t frameSet = 0;  // the frame whose view and lights its uniforms hold
    };
    static constexpr int kMaxDirectionalLights = 2;
    static constexpr int kMaxPointLights = 4;
    // The frame's lights as the shaders take them.
    struct Lights {
        int directional = 0, point = 0;
        glm::vec3 toLight[kMaxDirectionalLights], directionalColor[kMaxDirectionalLights];
        glm::vec3 position[kMaxPointLights], pointColor[kMaxPointLights];
        float range[kMaxPointLights];
    };
    struct Ordered {
        int program;  // opaque draws are grouped by program, then nearest first
        float depth;
        uint32_t index;
    };

    void DrawScene(const FrameData& frame);
    void CollectLights(const FrameData& frame);
    int ProgramIndex(const FrameData::MeshDraw& draw) const;
    // The program for `index`, built when first needed and given this frame's uniforms.
    MeshProgram* UseMeshProgram(int index, const FrameData& frame);
    void DrawMesh(const FrameData::MeshDraw& draw, const FrameData& frame);
    void BuildBlendedSteps(const FrameData& frame);
    void DrawUi(const FrameData& frame);
    // Blending on; sprite vertices go through `spriteProjection`.
    void DrawSteps(const std::vector<SpriteVertex>& vertices, const std::vector<BlendedStep>& steps,
                   const glm::mat4& spriteProjection, const FrameData& frame);
    void Use(const GlProgram& program);

    std::function<void()> present_;
    std::string prelude_;  // the first lines of every shader, for the context's API
    std::unique_ptr<GlResourceCache> cache_;
    std::vector<MeshProgram> meshPrograms_;
    std::unique_ptr<GlProgram> spriteProgram_;
    int spriteProjection_ = -1;
    unsigned spriteArray_ = 0, spriteBuffer_ = 0;
    bool ready_ = false;
    const GlProgram* current_ = nullptr;

    uint64_t frameNumber_ = 0;
    bool frameReadable_ = false;
    int width_ = 0, height_ = 0;
    glm::mat4 viewProjection_{1.0f};
    bool mirrored_ = false;  // view × projection flips handedness: front faces turn clockwise
    Lights lights_;
    bool loggedBadUiBatch_ = false;

    // Reused across frames so a steady scene allocates nothing.
    std::vector<Ordered> order_;
    std::vector<SpriteVertex> sceneVertices_, uiVertices_;
    std::vector<BlendedStep> blendedSteps_, uiSteps_;
};

}  // namespace engine
