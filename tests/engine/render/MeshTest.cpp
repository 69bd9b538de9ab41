#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace engine {
namespace {

Mesh Triangle(float size) {
    return Mesh({{{0, 0, 0}, {0, 0, 1}, {0, 0}}, {{size, 0, 0}, {0, 0, 1}, {1, 0}}, {{0, size, -1}, {0, 0, 1}, {0, 1}}},
                {0, 1, 2});
}

TEST(Mesh, ComputesItsBoundsFromTheVertices) {
    const Mesh mesh = Triangle(2.0f);
    EXPECT_EQ(mesh.boundsMin, glm::vec3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(mesh.boundsMax, glm::vec3(2.0f, 2.0f, 0.0f));
}

// Backends key their GPU copies by id and version: a copy must not alias its source, and
// content assigned over a mesh must look changed.
TEST(Mesh, CopyGetsItsOwnIdAndAssignmentBumpsTheVersion) {
    Mesh original = Triangle(1.0f);
    const Mesh copy = original;
    EXPECT_NE(copy.Id(), original.Id());
    EXPECT_EQ(copy.vertices.size(), 3u);

    const uint64_t id = original.Id();
    const uint32_t version = original.version;
    original = Triangle(3.0f);
    EXPECT_EQ(original.Id(), id);
    EXPECT_GT(original.version, version);
    EXPECT_EQ(original.boundsMax.x, 3.0f);
}

TEST(Texture, MoveGetsItsOwnIdAndAssignmentBumpsTheVersion) {
    Texture original(1, 1, {1, 2, 3, 4});
    Texture moved = std::move(original);
    EXPECT_NE(moved.Id(), original.Id());
    EXPECT_EQ(moved.rgba.size(), 4u);

    const uint64_t id = moved.Id();
    moved = Texture(2, 1, std::vector<uint8_t>(8, 255));
    EXPECT_EQ(moved.Id(), id);
    EXPECT_EQ(moved.version, 1u);
    EXPECT_EQ(moved.width, 2);
}

}  // namespace
}  // namespace engine
