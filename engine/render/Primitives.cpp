#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr float kPi = glm::pi<float>();

/// One point of a profile turned about the y axis: distance from the axis, height, the outward
/// normal in the (distance, height) plane, and v.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
    float v;
};

class MeshBuilder {
public:
    // A flat grid over `corner + s·uAxis + t·vAxis`, s and t in [0, 1]. The uv frame is
    // left-handed around the face's outward normal, i.e. normal = -cross(uAxis, vAxis).
    void AddGrid(glm::vec3 corner, glm::vec3 uAxis, glm::vec3 vAxis, int cols, int rows) {
        const glm::vec3 normal = -glm::normalize(glm::cross(uAxis, vAxis));
        AddSurface(cols, rows, [&](int i, int j) {
            const float s = float(i) / float(cols), t = float(j) / float(rows);
            return Vertex{corner + s * uAxis + t * vAxis, normal, {s, t}};
        });
    }

    // The profile (listed bottom to top, normal on its right) turned once about +y; u runs
    // from +x towards +z, which is to the right seen from outside in the left-handed frame.
    void AddRevolution(const std::vector<ProfilePoint>& profile, int segments) {
        AddSurface(segments, int(profile.size()) - 1, [&](int i, int j) {
            const ProfilePoint& p = profile[size_t(j)];
            const float s = float(i) / float(segments);
            const float angle = 2.0f * kPi * s;
            const glm::vec3 around{std::cos(angle), 0.0f, std::sin(angle)};
            return Vertex{around * p.radius + glm::vec3(0.0f, p.y, 0.0f),
                          glm::normalize(around * p.normal.x + glm::vec3(0.0f, p.normal.y, 0.0f)),
                          {s, p.v}};
        });
    }

    // A flat disc at height y facing up or down; uv maps the unit square over its bounds.
    void AddDisc(float y, float radius, bool facingUp, int segments) {
        const glm::vec3 normal{0.0f, facingUp ? 1.0f : -1.0f, 0.0f};
        const auto centre = uint32_t(vertices_.size());
        vertices_.push_back({{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}});
        for (int i = 0; i <= segments; ++i) {
            const float angle = 2.0f * kPi * float(i) / float(segments);
            const glm::vec2 unit{std::cos(angle), std::sin(angle)};
            vertices_.push_back({{unit.x * radius, y, unit.y * radius}, normal,
                                 {0.5f + 0.5f * unit.x, 0.5f + (facingUp ? 0.5f : -0.5f) * unit.y}});
        }
        // The rim runs from +x towards +z: clockwise seen from above.
        for (int i = 0; i < segments; ++i) {
            const uint32_t a = centre + 1 + uint32_t(i), b = a + 1;
            if (facingUp) AddTriangle(centre, b, a);
            else AddTriangle(centre, a, b);
        }
    }

    std::shared_ptr<Mesh> Build() {
        return std::make_shared<Mesh>(std::move(vertices_), std::move(indices_));
    }

private:
    // (cols + 1) × (rows + 1) vertices from `at(column, row)`. Both surface kinds above have
    // cross(d/ds, d/dt) pointing inwards, hence the order of each quad's corners; triangles that
    // collapse at a pole are left out.
    void AddSurface(int cols, int rows, const std::function<Vertex(int, int)>& at) {
        const auto first = uint32_t(vertices_.size());
        for (int j = 0; j <= rows; ++j)
            for (int i = 0; i <= cols; ++i) vertices_.push_back(at(i, j));
        const auto index = [&](int i, int j) { return first + uint32_t(j * (cols + 1) + i); };
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < cols; ++i) {
                const uint32_t a = index(i, j), b = index(i + 1, j), c = index(i + 1, j + 1),
                               d = index(i, j + 1);
                AddTriangle(a, c, b);
                AddTriangle(a, d, c);
            }
    }

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        const glm::vec3 pa = vertices_[a].position;
        const glm::vec3 area = glm::cross(vertices_[b].position - pa, vertices_[c].position - pa);
        if (glm::dot(area, area) < 1e-14f) return;
        indices_.insert(indices_.end(), {a, b, c});
    }

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

// Quarter circle of radius 0.5 centred at `centreY`, from angle `from` to `to` (radians above
// the horizontal), v proportional to height over the total height `height`.
void AddArc(std::vector<ProfilePoint>& profile, float centreY, float from, float to, int steps,
            float height) {
    for (int k = 0; k <= steps; ++k) {
        const float angle = from + (to - from) * float(k) / float(steps);
        const glm::vec2 normal{std::cos(angle), std::sin(angle)};
        const float y = centreY + 0.5f * normal.y;
        profile.push_back({0.5f * normal.x, y, normal, y / height + 0.5f});
    }
}

using CacheKey = std::tuple<int, int, int, float>;
enum Kind { kCube, kSphere, kCylinder, kCapsule, kCone, kTorus, kPlane, kQuad };

std::shared_ptr<Mesh> Cached(CacheKey key, const std::function<std::shared_ptr<Mesh>()>& make) {
    static std::map<CacheKey, std::shared_ptr<Mesh>> cache;
    auto& mesh = cache[key];
    if (!mesh) mesh = make();
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Cube() {
    return Cached({kCube, 0, 0, 0.0f}, [] {
        MeshBuilder b;
        // Each face seen from outside: u to the right, v up (left-handed, y up).
        struct Face { glm::vec3 normal, u, v; };
        const Face faces[] = {
            {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
            {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
            {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        };
        for (const Face& f : faces) b.AddGrid(0.5f * (f.normal - f.u - f.v), f.u, f.v, 1, 1);
        return b.Build();
    });
}

std::shared_ptr<Mesh> Primitives::Sphere(int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    return Cached({kSphere, segments, rings, 0.0f}, [=] {
        std::vector<ProfilePoint> profile;
        AddArc(profile, 0.0f, -kPi / 2, kPi / 2, rings, 1.0f);
        MeshBuilder b;
        b.AddRevolution(profile, segments);
        return b.Build();
    });
}

std::shared_ptr<Mesh> Primitives::Cylinder(int segments) {
    segments = std::max(segments, 3);
    return Cached({kCylinder, segments, 0, 0.0f}, [=] {
        MeshBuilder b;
        b.AddRevolution({{0.5f, -1.0f, {1, 0}, 0.0f}, {0.5f, 1.0f, {1, 0}, 1.0f}}, segments);
        b.AddDisc(1.0f, 0.5f, true, segments);
        b.AddDisc(-1.0f, 0.5f, false, segments);
        return b.Build();
    });
}

std::shared_ptr<Mesh> Primitives::Capsule(int segments, int ringsPerCap) {
    segments = std::max(segments, 3);
    ringsPerCap = std::max(ringsPerCap, 1);
    return Cached({kCapsule, segments, ringsPerCap, 0.0f}, [=] {
        // The straight part is the quad strip between the two hemispheres' equators.
        std::vector<ProfilePoint> profile;
        AddArc(profile, -0.5f, -kPi / 2, 0.0f, ringsPerCap, 2.0f);
        AddArc(profile, 0.5f, 0.0f, kPi / 2, ringsPerCap, 2.0f);
        MeshBuilder b;
        b.AddRevolution(profile, segments);
        return b.Build();
    });
}

std::shared_ptr<Mesh> Primitives::Cone(int segments) {
    segments = std::max(segments, 3);
    return Cached({kCone, segments, 0, 0.0f}, [=] {
        // Slope normal of a cone with height 1 and base radius 0.5.
        const glm::vec2 slope = glm::normalize(glm::vec2(1.0f, 0.5f));
        MeshBuilder b;
        b.AddRevolution({{0.5f, -0.5f, slope, 0.0f}, {0.0f, 0.5f, slope, 1.0f}}, segments);
        b.AddDisc(-0.5f, 0.5f, false, segments);
        return b.Build();
    });
}

std::shared_ptr<Mesh> Primitives::Torus(float tubeRadius, int segments, int sides) {
    tubeRadius = std::clamp(tubeRadius, 0.01f, 0.25f);
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    return Cached({kTorus, segments, sides, tubeRadius}, [=] {
        // The tube's cross-section, anticlockwise from its inner rim so its normal is on the right.
        const float ringRadius = 0.5f - tubeRadius;
        std::vector<ProfilePoint> profile;
        for (int k = 0; k <= sides; ++k) {
            const float t = float(k) / float(sides);
            const float angle = kPi + 2.0f * kPi * t;
            const glm::vec2 normal{std::cos(angle), std::sin(angle)};
            profile.push_back({ringRadius + tubeRadius * normal.x, tubeRadius * normal.y, normal, t});
        }
        MeshBuilder b;
        b.AddRevolution(profile, segments);
        return b.Build();
    });
}

std::shared_ptr<Mesh> Primitives::Plane(int subdivisions) {
    subdivisions = std::max(subdivisions, 1);
    return Cached({kPlane, subdivisions, 0, 0.0f}, [=] {
        MeshBuilder b;
        b.AddGrid({-5.0f, 0.0f, -5.0f}, {10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, subdivisions,
                  subdivisions);
        return b.Build();
    });
}

std::shared_ptr<Mesh> Primitives::Quad() {
    return Cached({kQuad, 0, 0, 0.0f}, [] {
        MeshBuilder b;
        b.AddGrid({-0.5f, -0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 1, 1);
        return b.Build();
    });
}

std::shared_ptr<Mesh> Primitives::ByName(const std::string& name) {
    if (name == "cube") return Cube();
    if (name == "sphere") return Sphere();
    if (name == "cylinder") return Cylinder();
    if (name == "capsule") return Capsule();
    if (name == "cone") return Cone();
    if (name == "torus") return Torus();
    if (name == "plane") return Plane();
    if (name == "quad") return Quad();
    return nullptr;
}

}  // namespace engine
