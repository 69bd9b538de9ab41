#pragma once
#include <cstdint>
#include <vector>
#include <glm/glm.hpp>

namespace engine {

class Mesh;
class Texture;

/// Everything a renderer backend needs to draw one frame. The scene side fills it; backends
/// only read it. Pointers stay valid until the backend's Draw returns.
struct FrameData {
    struct View {
        glm::mat4 view{1.0f};
        glm::mat4 projection{1.0f};
        glm::vec3 position{0.0f};
        glm::vec4 clearColor{0.2f, 0.2f, 0.25f, 1.0f};
    };

    enum class LightType { Directional, Point };
    struct Light {
        LightType type = LightType::Directional;
        glm::vec3 direction{0.0f, -1.0f, 0.0f};  // world space, the way the light travels
        glm::vec3 position{0.0f};
        glm::vec3 color{1.0f};
        float intensity = 1.0f;
        float range = 10.0f;  // point lights fall off to zero at this distance
    };

    struct MeshDraw {
        const Mesh* mesh = nullptr;
        glm::mat4 model{1.0f};
        glm::vec4 color{1.0f};
        const Texture* texture = nullptr;  // null: plain colour
        bool transparent = false;          // alpha-blended, drawn after opaque, back to front
        bool lit = true;
        uint32_t firstIndex = 0;  // the index range drawn; a count of 0 draws the whole mesh
        uint32_t indexCount = 0;
    };

    struct Line {
        std::vector<glm::vec3> points;  // world space, drawn as a strip
        float width = 0.05f;            // world units
        glm::vec4 color{1.0f};
    };

    /// A textured quad in the world: sprites and particles, alpha-blended and unlit. It spans
    /// `size` centred on the origin of `model`'s XY plane, uv (0,0) at its -x,-y corner. With
    /// `billboard` it faces the camera at `position` instead and `model` is ignored.
    struct Quad {
        glm::mat4 model{1.0f};
        glm::vec3 position{0.0f};
        glm::vec2 size{1.0f};
        glm::vec4 color{1.0f};
        const Texture* texture = nullptr;
        bool billboard = false;
        bool additive = false;
    };

    /// UI geometry in screen pixels, origin at the bottom-left corner, y up; uv as for meshes.
    struct UiVertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    struct UiBatch {
        const Texture* texture = nullptr;  // null: white
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;          // triangles: a multiple of 3
    };

    int width = 0;   // target size in pixels
    int height = 0;
    bool hasView = false;  // false: clear only, then UI
    View view;
    glm::vec3 ambient{0.25f};
    std::vector<Light> lights;
    std::vector<MeshDraw> meshes;
    std::vector<Line> lines;
    std::vector<Quad> quads;
    std::vector<UiVertex> uiVertices;
    std::vector<UiBatch> uiBatches;  // in draw order, later ones on top

    /// Back to an empty frame, keeping the buffers' capacity for the next one.
    void Clear();
};

/// What a backend holds on the GPU, counted so that a long run can show it does not grow.
struct GpuObjects {
    size_t textures = 0, buffers = 0, programs = 0;
};

/// A backend that draws frames. The null backend draws nothing.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual GpuObjects gpuObjects() const { return {}; }
    virtual void Draw(const FrameData& frame) = 0;
    /// Presents the drawn frame (swap buffers); no-op offscreen.
    virtual void Present() {}
    /// Reads back the last drawn frame as RGBA8, rows from the top, alpha 255. Call it between
    /// Draw and Present. False when there is no such frame.
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
};

}  // namespace engine
