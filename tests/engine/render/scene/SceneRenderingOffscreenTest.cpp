/*
 * Draws small scenes into a real window on SDL's offscreen driver and checks the pixels that come
 * back. The fixture opens the window before each test; its helpers add a camera, a sun and
 * coloured meshes, and Render runs one world frame and reads it into an Image. Tests then sample
 * points, often ones projected by the camera itself, so that the drawing and the camera's own
 * arithmetic have to agree. The last test uses a headless world, where the same calls must refuse
 * politely.
 */
#include <cstdlib>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Taller than wide, as the game's screen is: mistakes in the aspect ratio show.
constexpr int kWidth = 120;
constexpr int kHeight = 160;
// Pure blue, while most cubes here are pure red, so a pixel that nothing covered reads exactly (0,
// 0, 255) and cannot be mistaken for a dim face.
const glm::vec4 kClear{0.0f, 0.0f, 1.0f, 1.0f};

// Holds four bytes a pixel, with the top row first. Alpha is stored but left out of what At
// returns.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    /// Pixel at (x, y) from the bottom-left corner, as screen points count.
    glm::ivec3 At(int x, int y) const {
        // Flips y, because row 0 is the top of the picture: in a 120 × 160 image, At(0, 0) reads
        // row 159, at byte 159 × 120 × 4 = 76320. Nothing is clamped, so x and y must lie inside
        // the image.
        const uint8_t* p = &rgba[(size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    // Takes what WorldToScreenPoint returns: x and y are cut down to whole pixels and the depth in
    // z is ignored.
    glm::ivec3 At(glm::vec3 screen) const { return At(int(screen.x), int(screen.y)); }
    /// Pixels of the middle row that are mostly red.
    int RedWidth() const {
        int count = 0;
        for (int x = 0; x < width; ++x) {
            const glm::ivec3 c = At(x, height / 2);
            // The comparison adds 0 or 1. The red limit is as low as 60 so that a cube lit by
            // ambient light alone still counts.
            count += c.r > 60 && c.g < 30 && c.b < 30;
        }
        return count;
    }
};

std::string Show(glm::ivec3 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

WorldOptions Windowed() {
    WorldOptions o;
    // Worlds are headless by default, and a headless one refuses to open the window that SetUp
    // needs.
    o.headless = false;
    o.contentDir = HIDEOUT_TEST_DATA "/render/content";
    return o;
}

class SceneRendering : public testing::Test {
protected:
    // Runs once, before the first window opens, since SDL reads the variable when its video
    // starts. The final 0 leaves a value already in the environment alone, so another driver can
    // be chosen from outside.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }

    void SetUp() override {
        LogCapture::Clear();
        // OpenWindow returns the reason for a failure, and an empty string means success. A fatal
        // failure here also keeps the test body from running without a window.
        ASSERT_EQ(world.Get<RenderSystem>()->OpenWindow(kWidth, kHeight, "scene test", false), "");
    }

    Camera* AddCamera(glm::vec3 position, bool orthographic, float size = 1.0f) {
        SceneObject* o = world.CreateObject("Main Camera");
        o->tag = "MainCamera";
        o->transform().SetPosition(position);
        // Must follow SetPosition, because the direction to the origin is worked out from where
        // the camera stands. The position therefore cannot be the origin itself.
        o->transform().LookAt(glm::vec3(0.0f));
        auto* c = o->AddComponent<Camera>();
        c->orthographic = orthographic;
        c->orthographicSize = size;
        c->backgroundColor = kClear;
        return c;
    }

    Light* AddSun(glm::vec3 direction, float intensity) {
        SceneObject* o = world.CreateObject("Sun");
        // The object stays at the origin, so looking at the point `direction` is the same as
        // facing along it. It must not be zero.
        o->transform().LookAt(direction);
        auto* l = o->AddComponent<Light>();
        l->intensity = intensity;
        return l;
    }

    MeshRenderer* AddMesh(std::shared_ptr<Mesh> mesh, glm::vec3 position, glm::vec4 color, float scale = 1.0f) {
        SceneObject* o = world.CreateObject("Mesh");
        o->transform().SetPosition(position);
        o->transform().SetLocalScale(glm::vec3(scale));
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = std::move(mesh);
        // Every mesh gets a material of its own, so a test can recolour one or make it transparent
        // without touching the others.
        r->SetMaterial(std::make_shared<Material>());
        r->material()->color = color;
        return r;
    }

    Image Render() {
        // Each call advances the world by a frame, so a change made between two calls shows in the
        // second image.
        world.Frame();
        Image image;
        EXPECT_TRUE(world.Get<RenderSystem>()->ReadFrame(image.rgba, image.width, image.height));
        EXPECT_EQ(image.width, kWidth);
        EXPECT_EQ(image.height, kHeight);
        return image;
    }

    World world{Windowed()};
};

struct ViewCase {
    const char* name;
    bool orthographic;
};
// googletest finds this by argument type, so it has to stay in the namespace of ViewCase. Failures
// then show the name instead of raw bytes.
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class LitCubeRenderer : public SceneRendering, public testing::WithParamInterface<ViewCase> {};

TEST_P(LitCubeRenderer, IsRedInTheMiddleAndTheClearColourAtTheEdges) {
    AddCamera({0, 0, -4}, GetParam().orthographic);
    // The sun shines the way the camera looks, so the face turned to the camera is fully lit.
    AddSun({0, 0, 1}, 1.0f);
    AddMesh(Primitives::Cube(), {0, 0, 0}, {1, 0, 0, 1});
    const Image lit = Render();
    const glm::ivec3 centre = lit.At(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 220) << Show(centre);
    EXPECT_GT(centre.r, centre.g + 150) << "a little white highlight at most " << Show(centre);
    // In the orthographic case one unit is 80 pixels, so the cube covers x from 20 to 100 in the
    // middle row, and the point at x = 2 lies well clear of it.
    for (glm::ivec2 corner : {glm::ivec2(0, 0), glm::ivec2(kWidth - 1, kHeight - 1), glm::ivec2(2, kHeight / 2)})
        EXPECT_EQ(lit.At(corner.x, corner.y), glm::ivec3(0, 0, 255)) << Show(lit.At(corner.x, corner.y));

    // With the sun at zero, ambient light is all that is left: less than half the lit red, yet
    // above 40.
    world.FindObjectOfType<Light>()->intensity = 0.0f;
    const glm::ivec3 dark = Render().At(kWidth / 2, kHeight / 2);
    EXPECT_LT(dark.r * 2, centre.r) << Show(dark);
    EXPECT_GT(dark.r, 40) << "ambient light keeps it visible " << Show(dark);
}

TEST_P(LitCubeRenderer, ShowsTheFacesTheCameraSeesWhereTheCameraMathPutsThem) {
    // From the front left, the sun travelling +x lights the left face and leaves the front dim.
    Camera* camera = AddCamera({-2.5f, 0, -4}, GetParam().orthographic, 1.5f);
    AddSun({1, 0, 0}, 1.0f);
    AddMesh(Primitives::Cube(), {0, 0, 0}, {1, 0, 0, 1});
    const Image image = Render();
    // The centres of two faces, projected by the camera. In the orthographic case they land near x
    // = 37 and x = 74. The front face lies edge-on to the sun, so ambient light alone explains its
    // middling red.
    const glm::vec3 leftFace = camera->WorldToScreenPoint({-0.5f, 0, 0});
    const glm::vec3 frontFace = camera->WorldToScreenPoint({0, 0, -0.5f});
    EXPECT_LT(leftFace.x, frontFace.x) << "the left face is on the left";
    EXPECT_GT(image.At(leftFace).r, 220) << Show(image.At(leftFace));
    EXPECT_LT(image.At(frontFace).r, 140) << Show(image.At(frontFace));
    EXPECT_GT(image.At(frontFace).r, 60) << Show(image.At(frontFace));
    // Still within the orthographic view, at about x = 110, but past the cube's right corner at
    // about 97.
    EXPECT_EQ(image.At(camera->WorldToScreenPoint({1.1f, 0, 0})), glm::ivec3(0, 0, 255)) << "beside the cube";
}

// The lambda puts the case's name at the end of the test's name. googletest accepts letters,
// digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Views, LitCubeRenderer, testing::Values(ViewCase{"Orthographic", true}, ViewCase{"Perspective", false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SceneRendering, HalvingTheOrthographicSizeDoublesTheCube) {
    Camera* camera = AddCamera({0, 0, -4}, true, 2.0f);
    AddMesh(Primitives::Cube(), {0, 0, 0}, {1, 0, 0, 1});
    const int wide = Render().RedWidth();
    EXPECT_NEAR(wide, kHeight / 4, 1) << "1 of the 4 units of height, in pixels";
    // The view is now 2 units high, so the cube should take 80 of the 160 pixels, which still fits
    // the width of 120.
    camera->orthographicSize = 1.0f;
    EXPECT_NEAR(Render().RedWidth(), 2 * wide, 1);
}

TEST_F(SceneRendering, TransparentMaterialBlendsWithWhatIsBehind) {
    RenderSettings::ambientLight = glm::vec4(1.0f);  // lit colour = material colour
    AddCamera({0, 0, -4}, true, 1.0f);
    // Scaled by 3, the wall reaches 1.5 units each way and fills the view. Its front is at z =
    // 0.5, behind the glass, which ends at 0.25.
    AddMesh(Primitives::Cube(), {0, 0, 2}, {1, 1, 1, 1}, 3.0f);
    MeshRenderer* glass = AddMesh(Primitives::Cube(), {0, 0, 0}, {1, 0, 0, 0.25f}, 0.5f);
    glass->material()->transparent = true;
    const Image image = Render();
    const glm::ivec3 through = image.At(kWidth / 2, kHeight / 2);
    EXPECT_NEAR(through.r, 255, 2) << Show(through);
    // A quarter of red over white leaves 0.75 × 255 ≈ 191 in green and blue. Blending the glass
    // twice, front and back, would give about 143.
    EXPECT_NEAR(through.g, 191, 3) << Show(through);
    EXPECT_NEAR(through.b, 191, 3) << Show(through);
    // This pixel is 0.875 units above the centre, and the glass stops at 0.25.
    EXPECT_EQ(image.At(kWidth / 2, kHeight - 10), glm::ivec3(255)) << "the wall alone";
}

TEST_F(SceneRendering, SpritesShowTheirImageUpright) {
    RenderSettings::ambientLight = glm::vec4(1.0f);
    Camera* camera = AddCamera({0, 0, -4}, true, 1.0f);
    SceneObject* o = world.CreateObject("Quadrants");
    o->transform().SetLocalScale(glm::vec3(25.0f));  // 4 pixels at 100 a unit: 1 unit across
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->sprite = Resources::Load<Sprite>("quadrants");
    // The camera looks straight along z, so turning the sprite to face it must not change the
    // picture. The points sampled are the middles of the four quarters.
    for (bool billboard : {false, true}) {
        sprite->billboard = billboard;
        const Image image = Render();
        EXPECT_EQ(image.At(camera->WorldToScreenPoint({-0.25f, 0.25f, 0})), glm::ivec3(255, 0, 0)) << "top-left";
        EXPECT_EQ(image.At(camera->WorldToScreenPoint({0.25f, 0.25f, 0})), glm::ivec3(0, 255, 0)) << "top-right";
        EXPECT_EQ(image.At(camera->WorldToScreenPoint({-0.25f, -0.25f, 0})), glm::ivec3(0, 0, 255)) << "bottom-left";
        EXPECT_EQ(image.At(camera->WorldToScreenPoint({0.25f, -0.25f, 0})), glm::ivec3(255)) << "bottom-right";
    }
}

TEST_F(SceneRendering, LitRoomFromASceneFile) {
    // The camera comes from the scene file too, which is why this test adds none and later asks
    // for Camera::main().
    ASSERT_TRUE(world.Scenes().LoadFileNow(HIDEOUT_TEST_DATA "/render/lit_room.json"));
    world.RunFrames(20);  // the fire gets going
    const std::string path = testing::TempDir() + "hideout_lit_room.png";
    ASSERT_TRUE(world.Get<RenderSystem>()->Screenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    // Stops here if the file could not be read, since the lines below use the surface. SDL_image's
    // own message says why.
    ASSERT_TRUE(shot) << IMG_GetError();
    EXPECT_EQ(shot->w, kWidth);
    EXPECT_EQ(shot->h, kHeight);
    SDL_FreeSurface(shot);

    const Image image = Render();
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    struct Expected {
        const char* object;
        int dominant;  // colour channel
    };
    for (const Expected& e : {Expected{"Red box", 0}, Expected{"Green ball", 1}, Expected{"Blue can", 2}}) {
        // Samples the picture where each object's centre projects, so the named objects must exist
        // in the scene file and be in plain view of its camera.
        const glm::ivec3 c = image.At(camera->WorldToScreenPoint(world.Find(e.object)->transform().position()));
        for (int channel = 0; channel < 3; ++channel)
            if (channel != e.dominant) {
                // The object's own channel must lead both others by more than 60, which leaves
                // room for coloured light and shading.
                EXPECT_GT(c[e.dominant], c[channel] + 60) << e.object << " " << Show(c);
            }
    }
    EXPECT_TRUE(world.Find("Red box")->GetComponent<MeshRenderer>()->isVisible());
}

TEST(HeadlessRendering, DrawsNothingAndOpensNoWindow) {
    World world;
    RenderSystem* render = world.Get<RenderSystem>();
    EXPECT_EQ(render->OpenWindow(64, 64, "no", false), "this world is headless: it draws nothing");
    world.Frame();
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    EXPECT_FALSE(render->ReadFrame(rgba, width, height));
    // Cleared just before the call, so the message found below can only come from Screenshot.
    LogCapture::Clear();
    EXPECT_FALSE(render->Screenshot(testing::TempDir() + "nothing.png"));
    EXPECT_TRUE(LogCapture::Contains("no window to draw in"));
}

}  // namespace
}  // namespace engine
