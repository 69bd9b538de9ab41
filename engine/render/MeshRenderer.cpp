#include "engine/render/MeshRenderer.h"

#include "engine/render/CompositeMesh.h"
#include "engine/render/Primitives.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void MeshRenderer::Reflect(Reflection<MeshRenderer>& r) {
    r.Base<Renderer>().Field("mesh", &MeshRenderer::mesh).Field("color", &MeshRenderer::sceneColor_);
}
ENGINE_REFLECT(MeshRenderer);

void MeshRenderer::Awake() {
    if (sceneColor_.r < 0.0f) return;
    OwnMaterial(0).color = sceneColor_;
    // Applied once: copies made later take the material itself, like any other renderer.
    sceneColor_ = glm::vec4(-1.0f);
}

Bounds MeshRenderer::bounds() const {
    const glm::mat4& model = transform().localToWorldMatrix();
    if (!mesh) return Bounds(glm::vec3(model[3]), glm::vec3(0.0f));
    // The box of the transformed local box: centre moves, extents add up per axis.
    const glm::vec3 centre = 0.5f * (mesh->boundsMin + mesh->boundsMax);
    const glm::vec3 half = 0.5f * (mesh->boundsMax - mesh->boundsMin);
    const glm::mat3 linear(model);
    Bounds b;
    b.center = glm::vec3(model * glm::vec4(centre, 1.0f));
    for (int axis = 0; axis < 3; ++axis)
        b.extents[axis] = glm::dot(glm::abs(glm::vec3(linear[0][axis], linear[1][axis], linear[2][axis])), half);
    return b;
}

void MeshRenderer::AddDraws(FrameData& frame, const Camera&) const {
    if (!mesh) return;
    FrameData::MeshDraw draw;
    draw.mesh = mesh.get();
    draw.model = transform().localToWorldMatrix();
    const auto& slots = sharedMaterials();
    if (slots.empty()) {
        frame.meshes.push_back(draw);
        return;
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        const auto& m = slots[i];
        draw.color = m ? m->color : glm::vec4(1.0f);
        draw.texture = m ? m->texture.get() : nullptr;
        draw.transparent = m && m->transparent;
        if (!mesh->subMeshes.empty()) {
            if (i >= mesh->subMeshes.size()) break;  // more slots than parts: nothing left to draw
            draw.firstIndex = mesh->subMeshes[i].firstIndex;
            draw.indexCount = mesh->subMeshes[i].indexCount;
        }
        frame.meshes.push_back(draw);
    }
}

namespace {

// A built-in shape, else a "<name>.mesh.json" made of them.
std::shared_ptr<Mesh> LoadMeshByName(const std::string& name, ResourceCache& cache) {
    if (auto shape = Primitives::ByName(name)) return shape;
    return LoadCompositeMesh(name, cache);  // null: the scene loader names the file and field
}

}  // namespace

ENGINE_RESOURCE_LOADER(Mesh, LoadMeshByName);

}  // namespace engine
