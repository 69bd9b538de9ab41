#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh at its object's transform with its material slots (plain white without any):
/// slot i draws sub-mesh i, or the whole mesh when it has no sub-meshes. In scene files "mesh"
/// names a built-in shape ("cube", "sphere", "cylinder", "capsule", "cone", "torus", "plane",
/// "quad") or a composite "<name>.mesh.json"; "color" gives the object its own material of that
/// colour (a copy of the first slot's material, or a plain one).
class MeshRenderer : public Renderer {
public:
    static void Reflect(Reflection<MeshRenderer>& r);

    std::shared_ptr<Mesh> mesh;

    Bounds bounds() const override;
    void AddDraws(FrameData& frame, const Camera& camera) const override;
    void Awake() override;

private:
    glm::vec4 sceneColor_{-1.0f};  // negative: none given
};

}  // namespace engine
