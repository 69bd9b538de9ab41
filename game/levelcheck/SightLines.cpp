/*
 * Copies the opaque triangles of the scene into world space once, then finds the first one a ray
 * meets by testing them in turn. The constructor fills `drawn_` with one entry per active mesh
 * renderer that has opaque triangles, and `FirstSeen` reads that list without changing it. A mesh
 * moved, hidden or added after construction is therefore not noticed until a new `SightLines` is
 * made. The entries hold plain renderer pointers, so the renderers must outlive the object.
 */
#include "game/levelcheck/SightLines.h"

#include <algorithm>
#include <limits>

#include <glm/gtx/intersect.hpp>

#include "engine/physics/Ray.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {
namespace {

// A slot past the end of the list uses the last material: slot 3 with two materials reads index 1.
// A null material counts as opaque.
bool Opaque(const engine::MeshRenderer& renderer, size_t slot) {
    const auto& materials = renderer.sharedMaterials();
    if (materials.empty()) return true;  // drawn plain white
    const auto& material = materials[std::min(slot, materials.size() - 1)];
    return !material || !material->transparent;
}

// The slab test: where the ray enters the box, if it does.
bool Enters(const engine::Ray& ray, const engine::Bounds& box, float& entry) {
    // Starting `near` at 0 drops boxes behind the origin, whose `far` comes out negative, and
    // gives entry 0 when the ray starts inside the box.
    float near = 0.0f, far = std::numeric_limits<float>::max();
    const glm::vec3 lo = box.min(), hi = box.max();
    for (int axis = 0; axis < 3; ++axis) {
        const float d = ray.direction[axis], o = ray.origin[axis];
        // A ray parallel to this pair of faces can't be divided by `d`; it misses unless its
        // origin already lies between them.
        if (d == 0.0f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
        // Against a negative direction the far face gives the smaller value. With o = 0, d = -1
        // and a box from -5 to -2, t0 = 5 and t1 = 2 are swapped to 2 and 5.
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return false;
    }
    entry = near;
    return true;
}

}  // namespace

SightLines::SightLines() {
    for (engine::Renderer* r : engine::Renderer::enabledRenderers()) {
        auto* renderer = dynamic_cast<const engine::MeshRenderer*>(r);
        if (!renderer || !renderer->mesh || !renderer->gameObject().activeInHierarchy()) continue;
        const engine::Mesh& mesh = *renderer->mesh;
        const glm::mat4& toWorld = renderer->gameObject().transform().localToWorldMatrix();
        // A mirrored object turns its triangles over; the renderer flips its winding to match.
        const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
        Drawn drawn{renderer, renderer->bounds(), {}};
        auto addRange = [&](uint32_t first, uint32_t count) {
            // The first bound drops an incomplete last triangle (7 indices from 0 give i = 0 and
            // 3), the second stops a submesh range that runs past the index buffer.
            for (uint32_t i = first; i + 2 < first + count && i + 2 < mesh.indices.size(); i += 3) {
                glm::vec3 a = toWorld * glm::vec4(mesh.vertices[mesh.indices[i]].position, 1.0f);
                glm::vec3 b = toWorld * glm::vec4(mesh.vertices[mesh.indices[i + 1]].position, 1.0f);
                const glm::vec3 c = toWorld * glm::vec4(mesh.vertices[mesh.indices[i + 2]].position, 1.0f);
                if (mirrored) std::swap(a, b);
                drawn.corners.insert(drawn.corners.end(), {a, b, c});
            }
        };
        if (mesh.subMeshes.empty()) {
            if (Opaque(*renderer, 0)) addRange(0, uint32_t(mesh.indices.size()));
        } else {
            for (size_t s = 0; s < mesh.subMeshes.size(); ++s)
                if (Opaque(*renderer, s)) addRange(mesh.subMeshes[s].firstIndex, mesh.subMeshes[s].indexCount);
        }
        if (!drawn.corners.empty()) drawn_.push_back(std::move(drawn));
    }
}

const engine::MeshRenderer* SightLines::FirstSeen(const engine::Ray& ray) const {
    const engine::MeshRenderer* seen = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const Drawn& drawn : drawn_) {
        float entry = 0.0f;
        // No triangle can be nearer than the point where the ray enters its box, so a box entered
        // at or beyond the best hit is skipped whole.
        if (!Enters(ray, drawn.bounds, entry) || entry >= nearest) continue;
        for (size_t i = 0; i + 2 < drawn.corners.size(); i += 3) {
            const glm::vec3 &a = drawn.corners[i], &b = drawn.corners[i + 1], &c = drawn.corners[i + 2];
            // Back faces are culled when drawn: they hide nothing.
            if (glm::dot(glm::cross(b - a, c - a), ray.direction) >= 0.0f) continue;
            glm::vec2 barycentric;
            float distance = 0.0f;
            // The strict comparison keeps the renderer stored first when two surfaces lie at the
            // same distance.
            if (glm::intersectRayTriangle(ray.origin, ray.direction, a, b, c, barycentric, distance) && distance > 0.0f &&
                distance < nearest) {
                nearest = distance;
                seen = drawn.renderer;
            }
        }
    }
    return seen;
}

}  // namespace game
