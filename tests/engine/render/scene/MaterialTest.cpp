/*
 * Checks how materials are shared, copied and loaded. Resources hands out one material per name,
 * and a renderer keeps pointing at it until asked through material() or GetMaterials(), which swap
 * in copies of its own. Reading through sharedMaterial() or sharedMaterials() makes no copy, so
 * the tests use it to see what a renderer really holds. Later tests load scenes, textures and
 * sprites from the test content, and a table of broken files checks that each failure logs one
 * line with its cause.
 */
#include <gtest/gtest.h>

#include "support/TestContent.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class Materials : public testing::Test {
protected:
    void SetUp() override { LogCapture::Clear(); }

    // The cube mesh is shared between all objects made here; materials are left for the test to
    // set.
    MeshRenderer* AddCube(const std::string& name) {
        auto* r = world.CreateObject(name)->AddComponent<MeshRenderer>();
        r->mesh = Primitives::Cube();
        return r;
    }

    World world{test::ContentOptions("render/content")};
};

TEST_F(Materials, LoadedByNameIsOneSharedMaterial) {
    auto ghost = Resources::Load<Material>("GhostMaterial");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->name, "GhostMaterial");
    EXPECT_EQ(ghost->color, glm::vec4(1, 1, 1, 0.25f));
    EXPECT_TRUE(ghost->transparent);
    // Pointer equality: the second load must return the same object, not an equal one.
    EXPECT_EQ(Resources::Load<Material>("GhostMaterial"), ghost);
}

TEST_F(Materials, ChangedThroughARendererStaysWithThatRenderer) {
    auto ghost = Resources::Load<Material>("GhostMaterial");
    MeshRenderer* a = AddCube("A");
    MeshRenderer* b = AddCube("B");
    // The same material fills both slots on purpose, to show further down that copies are made per
    // slot and not per material.
    a->SetMaterials({ghost, ghost});
    b->SetMaterials({ghost});

    // GetMaterials() replaces the shared entries with copies before returning them, so writing a
    // colour here reaches neither ghost nor the other renderer.
    for (const auto& m : a->GetMaterials()) m->color = {1, 0, 0, 0.5f};
    EXPECT_EQ(ghost->color, glm::vec4(1, 1, 1, 0.25f)) << "the resource is untouched";
    EXPECT_EQ(b->sharedMaterial(), ghost);
    ASSERT_EQ(a->sharedMaterials().size(), 2u);
    EXPECT_NE(a->sharedMaterials()[0], ghost);
    EXPECT_NE(a->sharedMaterials()[0], a->sharedMaterials()[1]) << "each slot gets its own copy";
    EXPECT_TRUE(a->sharedMaterials()[0]->transparent) << "a copy keeps everything else";

    // Asked again, the renderer hands out the same copies rather than new ones.
    const std::vector<std::shared_ptr<Material>> kept = a->GetMaterials();
    EXPECT_EQ(a->GetMaterials(), kept);
    // Setting the shared material again ends the renderer's use of its copies, so the next
    // GetMaterials() must copy afresh.
    a->SetMaterials({ghost, ghost});
    EXPECT_NE(a->GetMaterials()[0], ghost) << "shared again, copied again";
    // The renderer must recognise copies it made earlier, even after other materials were set in
    // between. Copying them again would break pointers that callers still hold.
    a->SetMaterials(kept);
    EXPECT_EQ(a->GetMaterials(), kept) << "its own copies put back are still its own";
    EXPECT_EQ(a->material()->color, glm::vec4(1, 0, 0, 0.5f));
}

TEST_F(Materials, ACopiedObjectLooksTheSameAndChangesOnlyItsOwn) {
    MeshRenderer* original = AddCube("Original");
    original->SetMaterial(Resources::Load<Material>("GhostMaterial"));
    original->material()->color = {1, 0, 0, 1};
    auto* copy = world.Instantiate(original->gameObject())->GetComponent<MeshRenderer>();
    EXPECT_EQ(copy->mesh, original->mesh);
    // Read through sharedMaterial() so that looking does not itself create a copy. The next line
    // then asks for a material to change, and the original has to stay red.
    EXPECT_EQ(copy->sharedMaterial()->color, glm::vec4(1, 0, 0, 1));
    copy->material()->color = {0, 0, 1, 1};
    EXPECT_EQ(original->sharedMaterial()->color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(copy->sharedMaterial()->color, glm::vec4(0, 0, 1, 1));
}

TEST_F(Materials, SceneFilesShareNamedMaterialsAndGiveColouredObjectsTheirOwn) {
    ASSERT_TRUE(world.Scenes().LoadFileNow(HIDEOUT_TEST_DATA "/render/materials.json"));
    auto ghost = Resources::Load<Material>("GhostMaterial");
    auto* first = world.Find("Ghost 1")->GetComponent<MeshRenderer>();
    auto* second = world.Find("Ghost 2")->GetComponent<MeshRenderer>();
    auto* red = world.Find("Red")->GetComponent<MeshRenderer>();
    auto* tinted = world.Find("Red ghost")->GetComponent<MeshRenderer>();
    EXPECT_EQ(first->sharedMaterial(), ghost);
    EXPECT_EQ(second->sharedMaterial(), ghost);
    EXPECT_EQ(first->mesh, Primitives::Sphere());
    EXPECT_EQ(red->sharedMaterial()->color, glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(red->sharedMaterial()->transparent);
    // A colour on top of a named material has to give a separate material. Writing it into the
    // shared one would tint both other ghosts too.
    EXPECT_NE(tinted->sharedMaterial(), ghost);
    EXPECT_EQ(tinted->sharedMaterial()->color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_TRUE(tinted->sharedMaterial()->transparent) << "the colour goes on a copy of the named material";
    EXPECT_EQ(ghost->color, glm::vec4(1, 1, 1, 0.25f));
}

TEST_F(Materials, TexturesAndSpritesLoadFromImagesByName) {
    auto painted = Resources::Load<Material>("Painted");
    ASSERT_NE(painted, nullptr);
    ASSERT_NE(painted->texture, nullptr);
    const Texture& t = *painted->texture;
    ASSERT_EQ(t.width, 4);
    ASSERT_EQ(t.height, 4);
    const auto pixel = [&](int x, int yFromTop) {
        // Rows are stored from the top, four bytes per pixel: (3, 0) starts at byte 12 and (0, 3)
        // at (3 * 4 + 0) * 4 = 48.
        const uint8_t* p = &t.rgba[size_t(yFromTop * t.width + x) * 4];
        return glm::ivec4(p[0], p[1], p[2], p[3]);
    };
    EXPECT_EQ(pixel(0, 0), glm::ivec4(255, 0, 0, 255)) << "top-left";
    EXPECT_EQ(pixel(3, 0), glm::ivec4(0, 255, 0, 255)) << "top-right";
    EXPECT_EQ(pixel(0, 3), glm::ivec4(0, 0, 255, 255)) << "bottom-left";

    auto sprite = Resources::Load<Sprite>("quadrants");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "quadrants");
    EXPECT_EQ(sprite->texture, painted->texture) << "one texture per image";
    EXPECT_EQ(sprite->rect, glm::vec4(0, 0, 4, 4));
    EXPECT_EQ(sprite->uvRect(), glm::vec4(0, 0, 1, 1));
    // Four pixels give 0.04 units, so a sprite has 100 pixels to the unit here. Its rect is in
    // pixels, while uvRect() is in fractions of the texture.
    EXPECT_EQ(sprite->worldSize(), glm::vec2(0.04f));
}

// The material name doubles as the test's name, so it has to be unique and made of letters, digits
// or underscores. The message is matched as a part of the logged line.
struct BadFile {
    const char* material;
    const char* message;
};

class BrokenMaterial : public testing::TestWithParam<BadFile> {};

TEST_P(BrokenMaterial, IsReportedOnceWithItsFileAndField) {
    World world{test::ContentOptions("render/content")};
    // Cleared after the world is built, so that anything logged while building it does not count
    // towards the single line expected.
    LogCapture::Clear();
    EXPECT_EQ(Resources::Load<Material>(GetParam().material), nullptr);
    // An assertion that stops the test, because the next line reads the first entry.
    ASSERT_EQ(LogCapture::Lines().size(), 1u);
    EXPECT_TRUE(LogCapture::Contains(GetParam().message)) << LogCapture::Lines()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenMaterial,
    testing::Values(BadFile{"BadColor", "BadColor.material.json: field 'color': expected [r, g, b] or [r, g, b, a]"},
                    BadFile{"UnknownKey", "UnknownKey.material.json: field 'colour': unknown key"},
                    BadFile{"MissingTexture", "MissingTexture.material.json: field 'texture': no image named \"nothing\""},
                    BadFile{"NotJson", "NotJson.material.json: not a JSON object"},
                    BadFile{"Nowhere", "no material \"Nowhere.material.json\""}),
    [](const auto& testCase) { return std::string(testCase.param.material); });

TEST(MeshNames, AnUnknownShapeInASceneNamesTheFileAndField) {
    World world{test::ContentOptions("render/content")};
    LogCapture::Clear();
    EXPECT_FALSE(world.Scenes().LoadFileNow(HIDEOUT_TEST_DATA "/render/unknown_mesh.json"));
    EXPECT_TRUE(LogCapture::Contains("unknown_mesh.json")) << LogCapture::Lines().back();
    EXPECT_TRUE(LogCapture::Contains("mesh")) << LogCapture::Lines().back();
    EXPECT_TRUE(LogCapture::Contains("\"dodecahedron\"")) << LogCapture::Lines().back();
    // A failed load must not leave the object behind in the world.
    EXPECT_EQ(world.Find("Odd"), nullptr);
}

}  // namespace
}  // namespace engine
