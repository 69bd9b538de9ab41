/*
 * Checks what the renderer components report and what the render system gathers for a frame,
 * without opening a window. The fixture builds a world with one tagged orthographic camera. Each
 * test adds objects, asks them for bounds or visibility, then gathers a frame and compares its
 * lists of meshes, lights, lines, quads or overlay batches with values worked out by hand. Entries
 * are checked by index, so the order in which a test creates its objects matters.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Compares by straight-line distance between the two points, not component by component, so the
// tolerance covers the combined error of x, y and z.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_LE(glm::distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Equal sides give an aspect ratio of 1, so the camera's half width equals its half height and the
// view limits in the tests can be read straight from orthographicSize.
WorldOptions SquareScreen() {
    WorldOptions o;
    o.screenWidth = o.screenHeight = 1000;
    return o;
}

// Headless: nothing is drawn, but what would be drawn is gathered the same way.
class Renderers : public testing::Test {
protected:
    // The tag is what makes this the main camera; a test below takes it away to lose the view.
    // From z = -10 the camera looks along +z, and a size of 5 shows x and y from -5 to 5.
    Renderers() {
        SceneObject* eye = world.CreateObject("Camera");
        eye->tag = "MainCamera";
        eye->transform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
    }

    // Leaves the renderer without a material. Tests that care about slots set their own, and one
    // relies on the missing material being drawn as plain white.
    MeshRenderer* AddMesh(const char* name, std::shared_ptr<Mesh> mesh, glm::vec3 position) {
        SceneObject* o = world.CreateObject(name);
        o->transform().SetPosition(position);
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = std::move(mesh);
        return r;
    }

    // Gathers anew on each call and returns a reference, so call it after the scene is set up, and
    // take values from one result before asking for the next.
    const FrameData& Gather() { return world.Get<RenderSystem>()->GatherFrame(); }

    World world{SquareScreen()};
    Camera* camera = nullptr;
};

TEST_F(Renderers, MeshBoundsFollowTheTransform) {
    MeshRenderer* cube = AddMesh("Cube", Primitives::Cube(), {1, 2, 3});
    // The cube mesh is one unit on a side, so the scale itself is the expected size.
    cube->transform().SetLocalScale({2, 4, 6});
    ExpectNear(cube->bounds().center, {1, 2, 3});
    ExpectNear(cube->bounds().size(), {2, 4, 6});
    cube->transform().SetEulerAngles({0, 45, 0});
    // Turned 45° about y, the 2 × 6 footprint spans (2 + 6) / √2 on both x and z.
    ExpectNear(cube->bounds().size(), {8 / std::sqrt(2.0f), 4, 8 / std::sqrt(2.0f)});

    MeshRenderer* cylinder = AddMesh("Cylinder", Primitives::Cylinder(), {0, 0, 0});
    SceneObject* parent = world.CreateObject("Shelf");
    parent->transform().SetPosition({0, 10, 0});
    parent->transform().SetLocalScale(glm::vec3(0.5f));
    // Passing false keeps the local pose, so the cylinder moves with its new parent to y = 10 and
    // takes on its 0.5 scale. Its radius of 0.5 becomes 0.25 and its height of 2 becomes 1, hence
    // y from 9.5 to 10.5.
    cylinder->transform().SetParent(&parent->transform(), false);
    ExpectNear(cylinder->bounds().min(), {-0.25f, 9.5f, -0.25f});
    ExpectNear(cylinder->bounds().max(), {0.25f, 10.5f, 0.25f});
}

TEST_F(Renderers, VisibleOnlyInsideTheMainCamerasViewWhileEnabled) {
    MeshRenderer* inside = AddMesh("Inside", Primitives::Cube(), {0, 0, 0});
    // The cube spans x from 4.9 to 5.9, so a sliver lies inside the limit of 5 although its centre
    // does not. The next one starts at 5.5 and is wholly outside.
    MeshRenderer* edge = AddMesh("Edge", Primitives::Cube(), {5.4f, 0, 0});  // view half width is 5
    MeshRenderer* beside = AddMesh("Beside", Primitives::Cube(), {6, 0, 0});
    MeshRenderer* behind = AddMesh("Behind", Primitives::Cube(), {0, 0, -20});
    EXPECT_TRUE(inside->isVisible());
    EXPECT_TRUE(edge->isVisible());
    EXPECT_FALSE(beside->isVisible());
    EXPECT_FALSE(behind->isVisible());
    inside->SetEnabled(false);
    EXPECT_FALSE(inside->isVisible());
    // Doubling the size moves the limit to x = 10, which takes in the cube at 6. With the first
    // cube disabled and the last one behind the camera, two remain to be gathered.
    camera->orthographicSize = 10.0f;
    EXPECT_TRUE(beside->isVisible());

    const FrameData& frame = Gather();
    ASSERT_EQ(frame.meshes.size(), 2u) << "only what the camera sees is handed to the backend";
    EXPECT_EQ(frame.meshes[0].mesh, edge->mesh.get());
    EXPECT_EQ(frame.meshes[1].mesh, beside->mesh.get());
    camera->SetEnabled(false);
    EXPECT_FALSE(edge->isVisible()) << "no main camera, nothing seen";
}

TEST_F(Renderers, FrameCarriesTheCameraLightsAndEachMaterialSlot) {
    RenderSettings::ambientLight = {0.1f, 0.2f, 0.3f, 1.0f};
    camera->backgroundColor = {0.5f, 0.25f, 0.0f, 1.0f};
    SceneObject* sun = world.CreateObject("Sun");
    // An unturned light points along +z; 90 degrees about x swings that to (0, -1, 0), the
    // direction expected in the frame.
    sun->transform().SetEulerAngles({90, 0, 0});  // pointing down
    Light* light = sun->AddComponent<Light>();
    light->intensity = 0.5f;
    light->color = {1, 0.5f, 0.25f, 1};
    SceneObject* bulb = world.CreateObject("Bulb");
    bulb->transform().SetPosition({1, 2, 3});
    Light* lamp = bulb->AddComponent<Light>();
    lamp->type = LightType::Point;
    lamp->range = 4.0f;

    MeshRenderer* two = AddMesh("Two", Primitives::Sphere(), {0, 0, 0});
    auto glass = std::make_shared<Material>();
    glass->color = {0, 0, 1, 0.5f};
    glass->transparent = true;
    // Each slot becomes an entry of its own, in slot order: the opaque one at index 0, the glass
    // at 1, and the plain cube after them at 2.
    two->SetMaterials({std::make_shared<Material>(), glass});
    AddMesh("Plain", Primitives::Cube(), {1, 0, 0});

    const FrameData& frame = Gather();
    EXPECT_TRUE(frame.hasView);
    EXPECT_EQ(frame.width, 1000);
    EXPECT_EQ(frame.view.clearColor, camera->backgroundColor);
    ExpectNear(frame.ambient, {0.1f, 0.2f, 0.3f});
    ExpectNear(frame.view.position, {0, 0, -10});
    ASSERT_EQ(frame.lights.size(), 2u);
    EXPECT_EQ(frame.lights[0].type, FrameData::LightType::Directional);
    ExpectNear(frame.lights[0].direction, {0, -1, 0});
    ExpectNear(frame.lights[0].color, {1, 0.5f, 0.25f});
    EXPECT_FLOAT_EQ(frame.lights[0].intensity, 0.5f);
    EXPECT_EQ(frame.lights[1].type, FrameData::LightType::Point);
    ExpectNear(frame.lights[1].position, {1, 2, 3});
    EXPECT_FLOAT_EQ(frame.lights[1].range, 4.0f);

    ASSERT_EQ(frame.meshes.size(), 3u);
    EXPECT_FALSE(frame.meshes[0].transparent);
    EXPECT_TRUE(frame.meshes[1].transparent);
    EXPECT_EQ(frame.meshes[1].color, glm::vec4(0, 0, 1, 0.5f));
    EXPECT_EQ(frame.meshes[2].color, glm::vec4(1.0f)) << "no material: plain white";
    // glm matrices are stored by column, so column 3 holds the translation.
    ExpectNear(glm::vec3(frame.meshes[2].model[3]), {1, 0, 0});
}

TEST_F(Renderers, EachMaterialSlotDrawsItsOwnPartOfAMesh) {
    // The primitive comes as a shared pointer. Copying the mesh first keeps the new parts out of
    // the cube that other holders of that pointer see.
    auto twoParts = std::make_shared<Mesh>(*Primitives::Cube());
    const auto half = uint32_t(twoParts->indices.size() / 2);
    // Each part is a first index and a count, so together the two halves cover the whole index
    // list without overlap.
    twoParts->subMeshes = {{0, half}, {half, half}};
    MeshRenderer* r = AddMesh("Parts", twoParts, {0, 0, 0});
    r->SetMaterials({std::make_shared<Material>(), std::make_shared<Material>(), std::make_shared<Material>()});
    const FrameData& frame = Gather();
    ASSERT_EQ(frame.meshes.size(), 2u) << "a slot beyond the parts draws nothing";
    EXPECT_EQ(frame.meshes[0].firstIndex, 0u);
    EXPECT_EQ(frame.meshes[1].firstIndex, half);
    EXPECT_EQ(frame.meshes[1].indexCount, half);
}

TEST_F(Renderers, WithoutAMainCameraOnlyTheOverlaysDraw) {
    // The camera stays enabled; losing the tag alone is enough to leave the frame without a view
    // and the cube ungathered.
    camera->gameObject().tag = "Untagged";
    AddMesh("Cube", Primitives::Cube(), {0, 0, 0});
    world.Get<RenderSystem>()->AddOverlay([](FrameData& f) {
        f.uiVertices.push_back({{0, 0}, {0, 0}, glm::vec4(1)});
        f.uiBatches.push_back({nullptr, 0, 1});
    });
    const FrameData& frame = Gather();
    EXPECT_FALSE(frame.hasView);
    EXPECT_TRUE(frame.meshes.empty());
    EXPECT_EQ(frame.uiBatches.size(), 1u);
}

TEST_F(Renderers, LinesAreInWorldSpaceOrTheirObjects) {
    SceneObject* o = world.CreateObject("Line");
    o->transform().SetPosition({0, 1, 0});
    o->transform().SetLocalScale(glm::vec3(2.0f));
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    line->startWidth = 0.2f;
    // The drawn width is 0.2 × 0.5 = 0.1, and the bounds grow by half of it, 0.05, on every side
    // of the points.
    line->widthMultiplier = 0.5f;
    line->color = {1, 0, 0, 1};
    ExpectNear(line->bounds().min(), {-0.05f, -0.05f, -0.05f});
    ExpectNear(line->bounds().max(), {1.05f, 0.05f, 0.05f});
    // The points now pass through the object: (1, 0, 0) is doubled and raised to (2, 1, 0), which
    // puts the centre at (1, 1, 0). The width stays 0.1 despite the scale of 2.
    line->useWorldSpace = false;
    ExpectNear(line->bounds().center, {1, 1, 0});

    const FrameData& frame = Gather();
    ASSERT_EQ(frame.lines.size(), 1u);
    ExpectNear(frame.lines[0].points[1], {2, 1, 0});
    EXPECT_FLOAT_EQ(frame.lines[0].width, 0.1f);
    EXPECT_EQ(frame.lines[0].color, glm::vec4(1, 0, 0, 1));
}

TEST_F(Renderers, SpritesSitOnTheirPivot) {
    auto texture = std::make_shared<Texture>(200, 100, std::vector<uint8_t>(200 * 100 * 4, 255));
    auto sprite = Sprite::Whole("banner", texture);
    // A pivot of (0, 0) puts the bottom-left corner on the object's position. At 100 pixels a unit
    // the image is 2 × 1 units, so it reaches from (1, 1) to (3, 2).
    sprite->pivot = {0, 0};
    SceneObject* o = world.CreateObject("Banner");
    o->transform().SetPosition({1, 1, 0});
    auto* renderer = o->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = {1, 1, 1, 0.5f};
    ExpectNear(renderer->bounds().min(), {1, 1, 0});
    ExpectNear(renderer->bounds().max(), {3, 2, 0});

    const FrameData& frame = Gather();
    ASSERT_EQ(frame.quads.size(), 1u);
    const FrameData::Quad& quad = frame.quads[0];
    EXPECT_EQ(quad.texture, texture.get());
    EXPECT_EQ(quad.size, glm::vec2(2, 1));
    EXPECT_EQ(quad.color, glm::vec4(1, 1, 1, 0.5f));
    ExpectNear(glm::vec3(quad.model[3]), {2, 1.5f, 0});  // the quad's centre

    // For a billboard the centre is read from the quad's own position instead of its matrix, and
    // it must still include the offset from the pivot.
    renderer->billboard = true;
    const FrameData::Quad& facing = Gather().quads[0];
    EXPECT_TRUE(facing.billboard);
    ExpectNear(facing.position, {2, 1.5f, 0});
}

}  // namespace
}  // namespace engine
