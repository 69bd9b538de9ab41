/*
 * Checks the geometry of the built-in shapes against a table and then a few properties of single
 * shapes. Each table row carries a factory, the expected bounds and a function giving a point
 * behind the surface, so the same three test bodies cover convex shapes, the torus and the flat
 * ones. Those bodies check bounds, then normals and UVs, then the winding of the triangles. The
 * last tests cover the sphere's surface, the quad's UV layout and the sharing of meshes between
 * equal requests.
 */
#include "engine/render/Primitives.h"

#include <functional>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct PrimitiveCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    glm::vec3 boundsMin, boundsMax;
    // A point behind the surface near `position`: the normal there must point away from it.
    std::function<glm::vec3(glm::vec3 position)> inside;
};

// Works for shapes that are convex around the origin: from there, every surface point lies
// outwards.
glm::vec3 Origin(glm::vec3) { return glm::vec3(0.0f); }

// The torus has a ring of radius 0.35 and a tube of 0.15, which together reach 0.5; its inside
// point is the nearest one on the ring's centre line, since the origin lies in the hole. The
// plane's inside point is one unit below, so its normals must have positive y. The quad's is one
// unit towards +z, so its normals must face -z.
const PrimitiveCase kPrimitives[] = {
    {"Cube", [] { return Primitives::Cube(); }, glm::vec3(-0.5f), glm::vec3(0.5f), Origin},
    {"Sphere", [] { return Primitives::Sphere(); }, glm::vec3(-0.5f), glm::vec3(0.5f), Origin},
    {"Cylinder", [] { return Primitives::Cylinder(); }, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, Origin},
    {"Capsule", [] { return Primitives::Capsule(); }, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, Origin},
    {"Cone", [] { return Primitives::Cone(); }, glm::vec3(-0.5f), glm::vec3(0.5f), Origin},
    {"Torus", [] { return Primitives::Torus(0.15f); }, {-0.5f, -0.15f, -0.5f}, {0.5f, 0.15f, 0.5f},
     [](glm::vec3 p) { return 0.35f * glm::normalize(glm::vec3(p.x, 0.0f, p.z)); }},
    {"Plane", [] { return Primitives::Plane(); }, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f},
     [](glm::vec3 p) { return p - glm::vec3(0.0f, 1.0f, 0.0f); }},
    {"Quad", [] { return Primitives::Quad(); }, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f},
     [](glm::vec3 p) { return p + glm::vec3(0.0f, 0.0f, 1.0f); }},
};

void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

class PrimitiveShape : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveShape, HasItsSizeAndBounds) {
    const auto mesh = GetParam().make();
    constexpr float kTolerance = 1e-4f;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh->boundsMin[axis], GetParam().boundsMin[axis], kTolerance) << "axis " << axis;
        EXPECT_NEAR(mesh->boundsMax[axis], GetParam().boundsMax[axis], kTolerance) << "axis " << axis;
    }
}

TEST_P(PrimitiveShape, NormalsPointOutwardsAndUvsStayInTheUnitSquare) {
    const auto mesh = GetParam().make();
    ASSERT_FALSE(mesh->vertices.empty());
    for (const Vertex& v : mesh->vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        // Strictly greater than zero: a normal lying flat in the surface fails as well as one
        // pointing inwards.
        EXPECT_GT(glm::dot(v.normal, v.position - GetParam().inside(v.position)), 0.0f)
            << "at " << v.position.x << ", " << v.position.y << ", " << v.position.z;
        EXPECT_TRUE(v.uv.x >= 0.0f && v.uv.x <= 1.0f && v.uv.y >= 0.0f && v.uv.y <= 1.0f);
    }
}

TEST_P(PrimitiveShape, TrianglesTurnAnticlockwiseAroundTheirNormals) {
    const auto mesh = GetParam().make();
    ASSERT_FALSE(mesh->indices.empty());
    // The loop reads three indices at a time, so a leftover index would take it past the end.
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    for (size_t t = 0; t < mesh->indices.size(); t += 3) {
        const uint32_t a = mesh->indices[t], b = mesh->indices[t + 1], c = mesh->indices[t + 2];
        // Must come before the vertex lookups below, which do no range check of their own.
        ASSERT_LT(std::max({a, b, c}), mesh->vertices.size());
        const glm::vec3 pa = mesh->vertices[a].position;
        const glm::vec3 turn = glm::cross(mesh->vertices[b].position - pa, mesh->vertices[c].position - pa);
        // Summing the three corner normals gives the side the face should show, even where they
        // differ on a curved shape. A triangle without area has a zero cross product and fails
        // too.
        const glm::vec3 normal = mesh->vertices[a].normal + mesh->vertices[b].normal + mesh->vertices[c].normal;
        EXPECT_GT(glm::dot(turn, normal), 0.0f) << "triangle " << t / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveShape, ::testing::ValuesIn(kPrimitives),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Primitives, SphereVerticesLieOnItsSurface) {
    for (const Vertex& v : Primitives::Sphere(12, 8)->vertices) {
        EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-5f);
        // With a radius of 0.5 the unit normal is the position divided by 0.5, hence twice the
        // position.
        EXPECT_NEAR(glm::distance(v.normal, 2.0f * v.position), 0.0f, 1e-4f);
    }
}

TEST(Primitives, QuadFacesMinusZWithUAlongX) {
    for (const Vertex& v : Primitives::Quad()->vertices) {
        EXPECT_EQ(v.normal, glm::vec3(0.0f, 0.0f, -1.0f));
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x + 0.5f);
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y + 0.5f);
    }
}

TEST(Primitives, AreSharedPerKindAndParameters) {
    // Comparing the returned pointers tests identity: equal parameters must give the very same
    // mesh, not an equal one.
    EXPECT_EQ(Primitives::Cube(), Primitives::Cube());
    EXPECT_EQ(Primitives::Sphere(10, 6), Primitives::Sphere(10, 6));
    EXPECT_NE(Primitives::Sphere(10, 6), Primitives::Sphere(12, 6));
    EXPECT_NE(Primitives::Torus(0.1f)->Id(), Primitives::Torus(0.2f)->Id());
    EXPECT_GT(Primitives::Plane(4)->vertices.size(), Primitives::Plane(2)->vertices.size());
}

}  // namespace
}  // namespace engine
