/*
 * Draws small frames with the real OpenGL renderer, reads the pixels back and compares them with
 * colours and sizes worked out by hand. The helpers at the top build a camera and a FrameData;
 * Render passes that to the shared renderer and returns an Image for the assertions. The window
 * and renderer are created once per suite because they hold the GL context, so the window must
 * come first and go last. The final suite repeats a mixed scene in a GLES context and compares it
 * with the desktop result.
 */
#include "engine/backends/gl/GlRenderer.h"

#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/backends/gl/Gl.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Images are square, which the cameras rely on with their aspect ratio of 1. The pixel positions
// in the tests are worked out for 128, so changing it means recomputing them.
constexpr int kSize = 128;
const glm::vec4 kClear{0.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kWhite{1.0f};

// Pixels read back from the renderer, four bytes each, with the top row first in memory.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    /// Pixel at (x, y) counted from the bottom-left corner, like the UI.
    glm::ivec4 At(int x, int y) const {
        // Flips y because the rows are stored from the top: in a 128 by 128 image, (0, 0) is in
        // row 127, at byte 65024. There is no range check, so x and y must lie inside the image.
        const uint8_t* p = &rgba[(size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // With an even size there is no middle pixel; for 128 this is (64, 64), just right of and
    // above the true centre.
    glm::ivec4 Centre() const { return At(width / 2, height / 2); }
    /// Pixels of the middle row whose red channel exceeds `threshold`.
    int RedWidth(int threshold = 100) const {
        int count = 0;
        for (int x = 0; x < width; ++x) count += At(x, height / 2).r > threshold;
        return count;
    }
};

std::string Describe(glm::ivec4 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

void ExpectColour(glm::ivec4 actual, glm::ivec3 expected, int tolerance = 3) {
    // Each channel is compared separately so that a failure shows which one is off. Converting to
    // ivec3 drops alpha, which is not compared.
    EXPECT_LE(glm::abs(glm::ivec3(actual) - expected).x, tolerance) << Describe(actual);
    EXPECT_LE(glm::abs(glm::ivec3(actual) - expected).y, tolerance) << Describe(actual);
    EXPECT_LE(glm::abs(glm::ivec3(actual) - expected).z, tolerance) << Describe(actual);
}

enum class Handedness { Right, Left };

/// A camera at `eye` looking at the origin; orthographic when `halfHeight` > 0 (the usual
/// "orthographic size"), else perspective with a 60° vertical field of view.
FrameData::View Camera(glm::vec3 eye, float halfHeight, Handedness hand = Handedness::Right) {
    FrameData::View view;
    view.position = eye;
    view.clearColor = kClear;
    const bool right = hand == Handedness::Right;
    // View and projection must share their handedness. A right-handed view puts what is ahead at
    // negative z and a left-handed one at positive z, so a mixed pair would clip away everything
    // in front of the camera. Up is fixed to +y, so the eye may not be exactly above the origin.
    view.view = right ? glm::lookAtRH(eye, glm::vec3(0.0f), {0, 1, 0}) : glm::lookAtLH(eye, glm::vec3(0.0f), {0, 1, 0});
    if (halfHeight > 0.0f)
        view.projection = right ? glm::orthoRH_NO(-halfHeight, halfHeight, -halfHeight, halfHeight, 0.1f, 100.0f)
                                : glm::orthoLH_NO(-halfHeight, halfHeight, -halfHeight, halfHeight, 0.1f, 100.0f);
    else
        view.projection = right ? glm::perspectiveRH_NO(glm::radians(60.0f), 1.0f, 0.1f, 100.0f)
                                : glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.1f, 100.0f);
    return view;
}

FrameData Scene(const FrameData::View& view) {
    FrameData frame;
    frame.width = frame.height = kSize;
    // Turns on the 3D part of the frame. Frames with UI alone are built without this helper and
    // leave the flag at its default.
    frame.hasView = true;
    frame.view = view;
    return frame;
}

FrameData::MeshDraw Draw(const std::shared_ptr<Mesh>& mesh, glm::mat4 model, glm::vec4 color, bool lit = true) {
    FrameData::MeshDraw draw;
    // Only the raw pointer is kept, so the mesh needs an owner that lasts until the frame has been
    // rendered.
    draw.mesh = mesh.get();
    draw.model = model;
    draw.color = color;
    draw.lit = lit;
    return draw;
}

FrameData::Light Sun(glm::vec3 direction, float intensity) {
    FrameData::Light light;
    // The direction is the way the light travels, not the way to its source, and it is stored
    // without being normalised.
    light.direction = direction;
    light.intensity = intensity;
    return light;
}

void AddUiRect(FrameData& frame, glm::vec2 min, glm::vec2 max, glm::vec4 color, const Texture* texture = nullptr) {
    // Taken before the insert, since it is the index of this rectangle's first vertex. A second
    // rectangle in the same frame starts at 6.
    const auto first = uint32_t(frame.uiVertices.size());
    const FrameData::UiVertex a{min, {0, 0}, color}, b{{max.x, min.y}, {1, 0}, color}, c{max, {1, 1}, color},
        d{{min.x, max.y}, {0, 1}, color};
    // Two triangles that share the diagonal from a to c, with corners repeated because the batch
    // has no index list.
    frame.uiVertices.insert(frame.uiVertices.end(), {a, b, c, a, c, d});
    frame.uiBatches.push_back({texture, first, 6});
}

// Keeps one window and one renderer for all tests of a suite. They are static because the suite
// hooks and Render are static too.
class GlRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        window_ = SdlWindow::Open("render test", kSize, kSize, false, error);
        ASSERT_TRUE(window_) << error;
        // Built after the window, which brings the GL context. If the window fails, the assertion
        // above returns early and this pointer stays null, which SetUp checks before a test body
        // can use it.
        renderer_ = std::make_unique<GlRenderer>();
    }
    static void TearDownTestSuite() {
        renderer_.reset();  // its GL objects go while the context is still there
        window_.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(renderer_) << "no GL context";
        // Messages of earlier tests are dropped, so the log counts in a test belong to that test.
        LogCapture::Clear();
    }

    static Image Render(const FrameData& frame) {
        renderer_->Draw(frame);
        // Picks up an error raised by any GL call of the draw. EXPECT is used because the ASSERT
        // macros return without a value and do not compile in a function that returns an Image.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        Image image;
        EXPECT_TRUE(renderer_->ReadPixels(image.rgba, image.width, image.height));
        return image;
    }

    static inline std::unique_ptr<SdlWindow> window_;
    static inline std::unique_ptr<GlRenderer> renderer_;
};

// Halfheight picks the projection as in Camera: above 0 is orthographic, 0 is perspective.
struct CameraCase {
    const char* name;
    glm::vec3 eye;
    float halfHeight;
    Handedness hand;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failures instead of
// the raw bytes of the struct.
void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

// The parameter comes in through WithParamInterface because GlRendererTest already derives from
// Test; TestWithParam would add a second Test base.
class LitCube : public GlRendererTest, public ::testing::WithParamInterface<CameraCase> {
protected:
    // A red unit cube lit from the camera's upper left: its visible faces catch the light, the
    // faces at its back would not.
    Image RenderCube(float intensity) {
        FrameData frame = Scene(Camera(GetParam().eye, GetParam().halfHeight, GetParam().hand));
        // Subtracting the eye makes the light travel from the camera's side towards the cube
        // whichever side that is: an eye at z = 5 gives (-3, -3, -5), one at z = -5 gives (-3, -3,
        // 5).
        frame.lights.push_back(Sun(glm::vec3(-3.0f, -3.0f, 0.0f) - GetParam().eye, intensity));
        frame.meshes.push_back(Draw(Primitives::Cube(), glm::mat4(1.0f), kRed));
        return Render(frame);
    }
};

TEST_P(LitCube, IsRedInTheMiddleAndClearAtTheEdges) {
    const Image image = RenderCube(1.0f);
    const glm::ivec4 centre = image.Centre();
    EXPECT_GT(centre.r, 200) << Describe(centre);
    EXPECT_LT(centre.g, 30) << Describe(centre);
    EXPECT_LT(centre.b, 30) << Describe(centre);
    // The cube stays well inside the image. In the orthographic cases it spans 64 of 128 pixels,
    // in the perspective ones about 44, so the corners must show the exact clear colour.
    for (glm::ivec2 corner : {glm::ivec2(0, 0), glm::ivec2(kSize - 1, 0), glm::ivec2(0, kSize - 1), glm::ivec2(kSize - 1)})
        ExpectColour(image.At(corner.x, corner.y), glm::ivec3(0), 0);
}

TEST_P(LitCube, WithoutLightKeepsOnlyTheAmbientShare) {
    const int lit = RenderCube(1.0f).Centre().r;
    const glm::ivec4 dark = RenderCube(0.0f).Centre();
    // Compared with the lit result as well as with a fixed value, so a renderer that ignored the
    // light intensity would fail here.
    EXPECT_LT(dark.r, lit / 2);
    ExpectColour(dark, {64, 0, 0}, 2);  // ambient 0.25 of full red
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, LitCube,
    ::testing::Values(CameraCase{"OrthographicRightHanded", {0, 0, 5}, 1.0f, Handedness::Right},
                      CameraCase{"OrthographicLeftHanded", {0, 0, -5}, 1.0f, Handedness::Left},
                      CameraCase{"PerspectiveRightHanded", {0, 0, 3}, 0.0f, Handedness::Right},
                      CameraCase{"PerspectiveLeftHanded", {0, 0, -3}, 0.0f, Handedness::Left}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GlRendererTest, HalvingTheOrthographicSizeDoublesTheCube) {
    const auto widthAt = [](float halfHeight) {
        FrameData frame = Scene(Camera({0, 0, 5}, halfHeight));
        // Drawn unlit, so each covered pixel has the full red that RedWidth counts.
        frame.meshes.push_back(Draw(Primitives::Cube(), glm::mat4(1.0f), kRed, false));
        return Render(frame).RedWidth();
    };
    const int wide = widthAt(1.0f);
    // A half height of 1 shows 2 units across 128 pixels, so the unit cube is 64 wide. With a half
    // height of 2 it is 32.
    EXPECT_NEAR(wide, kSize / 2, 1);
    EXPECT_NEAR(widthAt(2.0f), wide / 2, 1);
}

// Every corner of the floor lies outside the view, each beyond a different edge.
TEST_F(GlRendererTest, MeshReachingPastEveryEdgeOfTheViewIsStillDrawn) {
    // The eye is moved 0.001 off the vertical because looking straight down would be parallel to
    // the up vector and leave the view matrix undefined. From height 1 the view reaches about 0.58
    // to each side, so a visibility check that looked for a corner inside the view would wrongly
    // drop the floor.
    FrameData frame = Scene(Camera({0.0f, 1.0f, 0.001f}, 0.0f));
    frame.meshes.push_back(Draw(Primitives::Plane(1), glm::mat4(1.0f), kRed, false));
    ExpectColour(Render(frame).Centre(), {255, 0, 0});
}

TEST_F(GlRendererTest, PointLightFallsOffToAmbientAtItsRange) {
    FrameData frame = Scene(Camera({0, 5, 0.001f}, 5.0f));
    FrameData::Light lamp;
    lamp.type = FrameData::LightType::Point;
    // A half height of 5 gives 12.8 pixels per unit, so x = -2.5 falls on pixel 32, a quarter of
    // the width. The pixel at three quarters is x = +2.5, 5 units away and past the range of 2.
    lamp.position = {-2.5f, 0.5f, 0.0f};
    lamp.range = 2.0f;
    frame.lights.push_back(lamp);
    frame.meshes.push_back(Draw(Primitives::Plane(), glm::mat4(1.0f), kWhite));
    const Image image = Render(frame);
    EXPECT_GT(image.At(kSize / 4, kSize / 2).r, 150);           // under the lamp
    ExpectColour(image.At(3 * kSize / 4, kSize / 2), glm::ivec3(64), 2);  // out of its reach
}

struct BlendCase {
    const char* name;
    bool sprite;  // a world quad instead of a transparent mesh
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

// Runs the same blending checks on a transparent mesh and on a sprite, so both kinds must give the
// same colours.
class TransparentLayer : public GlRendererTest, public ::testing::WithParamInterface<BlendCase> {
protected:
    // An unlit layer of `color` at height z, given before the opaque white wall behind it.
    void AddLayer(FrameData& frame, glm::vec4 color, float z) {
        // The cube is flattened to a thin slab. Its far face must not be blended as well: a second
        // layer of quarter red would take green from 191 down to about 143.
        const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, z}), glm::vec3(1.0f, 1.0f, 0.01f));
        if (GetParam().sprite) {
            FrameData::Quad quad;
            quad.model = glm::translate(glm::mat4(1.0f), {0, 0, z});
            quad.color = color;
            frame.quads.push_back(quad);
        } else {
            FrameData::MeshDraw draw = Draw(Primitives::Cube(), model, color, false);
            // Alpha in the colour is not enough for a mesh here; the flag marks it for blending.
            draw.transparent = true;
            frame.meshes.push_back(draw);
        }
    }
    static void AddWall(FrameData& frame) {
        // Four units wide, so it fills the view, and at z = -1 it lies behind the layers as seen
        // from z = -5.
        const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), {0, 0, -1}), glm::vec3(4.0f));
        frame.meshes.push_back(Draw(Primitives::Quad(), model, kWhite, false));
    }
};

TEST_P(TransparentLayer, BlendsWithWhatIsBehind) {
    FrameData frame = Scene(Camera({0, 0, -5}, 1.0f, Handedness::Left));
    AddLayer(frame, {1.0f, 0.0f, 0.0f, 0.25f}, -2.0f);
    AddWall(frame);
    const Image image = Render(frame);
    // A quarter of red over white leaves three quarters of the green and blue: 0.75 * 255 = 191.
    ExpectColour(image.Centre(), {255, 191, 191});
    // 40 pixels are 0.625 units, just past the layer's half width of 0.5.
    ExpectColour(image.At(kSize / 2 + 40, kSize / 2), {255, 255, 255});  // wall only
}

TEST_P(TransparentLayer, LayersBlendFarthestFirstWhateverTheirOrder) {
    FrameData frame = Scene(Camera({0, 0, -5}, 1.0f, Handedness::Left));
    AddLayer(frame, {1.0f, 0.0f, 0.0f, 0.5f}, -2.0f);  // nearer, given first
    // Farther from the camera, so it must be blended first. Drawing in the given order would put
    // blue on top and give (128, 64, 191) instead.
    AddLayer(frame, {0.0f, 0.0f, 1.0f, 0.5f}, -1.5f);
    AddWall(frame);
    // White under half blue, then half red on top.
    ExpectColour(Render(frame).Centre(), {191, 64, 128});
}

INSTANTIATE_TEST_SUITE_P(Kinds, TransparentLayer,
                         ::testing::Values(BlendCase{"Mesh", false}, BlendCase{"Sprite", true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GlRendererTest, AdditiveSpritesAddTheirLight) {
    FrameData frame = Scene(Camera({0, 0, -5}, 1.0f, Handedness::Left));
    frame.view.clearColor = {0.25f, 0.25f, 0.25f, 1.0f};
    FrameData::Quad glow;
    glow.color = {1.0f, 0.0f, 0.0f, 0.5f};
    // The colour times its alpha is added and the background is not dimmed: red becomes 0.25 + 0.5
    // = 0.75, or 191, and green and blue stay at 64. Ordinary blending would give about (159, 32,
    // 32).
    glow.additive = true;
    frame.quads.push_back(glow);
    ExpectColour(Render(frame).Centre(), {191, 64, 64});
}

TEST_F(GlRendererTest, TexturesKeepTheirTopRowUpAndLeftColumnLeft) {
    // Red green / blue white, rows from the top, on a quad facing a camera that looks along +z.
    const Texture texture(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    FrameData frame = Scene(Camera({0, 0, -5}, 0.5f, Handedness::Left));
    FrameData::MeshDraw draw = Draw(Primitives::Quad(), glm::mat4(1.0f), kWhite, false);
    draw.texture = &texture;
    frame.meshes.push_back(draw);
    const Image image = Render(frame);
    // The quad fills the image, so the texel centres are at pixels 32 and 96. Samples at 16 and
    // 112 lie outside them, towards the edges, where filtering between neighbouring texels does
    // not mix the colours if the edges are clamped.
    ExpectColour(image.At(16, 112), {255, 0, 0});
    ExpectColour(image.At(112, 112), {0, 255, 0});
    ExpectColour(image.At(16, 16), {0, 0, 255});
    ExpectColour(image.At(112, 16), {255, 255, 255});
}

TEST_F(GlRendererTest, LinesAreRibbonsOfTheirWorldWidth) {
    FrameData frame = Scene(Camera({0, 0, 5}, 1.0f));  // 64 pixels per unit
    FrameData::Line line;
    // The middle point lies on the column where the thickness is measured, so a gap or bulge at
    // the joint would show.
    line.points = {{-0.75f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.75f, 0.0f, 0.0f}};
    line.width = 0.25f;
    line.color = kRed;
    frame.lines.push_back(line);
    const Image image = Render(frame);
    int thickness = 0;
    for (int y = 0; y < kSize; ++y) thickness += image.At(kSize / 2, y).r > 100;
    // 0.25 units at 64 pixels per unit are 16 pixels; the length of 1.5 units is 96, with no caps
    // added at the ends.
    EXPECT_NEAR(thickness, 16, 1);
    EXPECT_NEAR(image.RedWidth(), 96, 1);
}

TEST_F(GlRendererTest, BillboardsFaceTheCameraWhereAPlainQuadIsEdgeOn) {
    const glm::vec3 eye{3.0f, 0.0f, 0.0f};  // looking along -x at quads in the XY plane
    FrameData::Quad quad;
    quad.color = kRed;
    quad.size = {0.5f, 0.5f};

    FrameData plain = Scene(Camera(eye, 0.0f));
    // The frame takes a copy, so setting billboard on quad further down leaves this one plain.
    plain.quads.push_back(quad);
    ExpectColour(Render(plain).Centre(), glm::ivec3(0), 0);

    FrameData billboard = Scene(Camera(eye, 0.0f));
    quad.billboard = true;
    billboard.quads.push_back(quad);
    ExpectColour(Render(billboard).Centre(), {255, 0, 0});
}

TEST_F(GlRendererTest, UiBatchesDrawInOrderAtTheirPixelsFromTheBottomLeft) {
    // Built without Scene, so there is no 3D view, but the clear colour is still read from the
    // view.
    FrameData frame;
    frame.width = frame.height = kSize;
    frame.view.clearColor = kClear;
    AddUiRect(frame, {10, 20}, {50, 40}, {0, 1, 0, 1});
    AddUiRect(frame, {40, 30}, {70, 60}, {0, 0, 1, 0.5f});
    const Image image = Render(frame);
    ExpectColour(image.At(12, 22), {0, 255, 0});
    // The rectangles overlap from 40 to 50 across and from 30 to 40 up. Half blue over full green
    // gives (0, 128, 128); drawn in the opposite order, green would cover the blue.
    ExpectColour(image.At(48, 38), {0, 128, 128});  // the later batch on top, half see-through
    ExpectColour(image.At(60, 50), {0, 0, 128});
    // Each point lies 2 pixels beyond one edge: left and below the first rectangle, above it, and
    // right of the second. An upside-down or shifted UI would colour at least one of them.
    for (glm::ivec2 outside : {glm::ivec2(8, 30), glm::ivec2(30, 18), glm::ivec2(30, 42), glm::ivec2(72, 50)})
        ExpectColour(image.At(outside.x, outside.y), glm::ivec3(0), 0);
}

TEST_F(GlRendererTest, UiDrawsOverTheScene) {
    FrameData frame = Scene(Camera({0, 0, 5}, 1.0f));
    frame.meshes.push_back(Draw(Primitives::Cube(), glm::mat4(1.0f), kRed, false));
    AddUiRect(frame, {0, 0}, {float(kSize), float(kSize / 2)}, {0, 0, 1, 1});
    const Image image = Render(frame);
    // Both samples lie on the cube, which spans rows 32 to 95, so the lower one is blue because
    // the rectangle covers it and not because the cube is missing.
    ExpectColour(image.At(kSize / 2, kSize / 2 - 10), {0, 0, 255});
    ExpectColour(image.At(kSize / 2, kSize / 2 + 10), {255, 0, 0});
}

TEST_F(GlRendererTest, EditedMeshIsUploadedAgainWhenItsVersionChanges) {
    // A copy, because editing the shared primitive would change it for the other tests.
    auto mesh = std::make_shared<Mesh>(*Primitives::Quad());
    // Maps x from -0.5..0.5 to -0.5..0, which at this camera is exactly the left 64 pixels.
    for (Vertex& v : mesh->vertices) v.position.x = v.position.x * 0.5f - 0.25f;  // left half
    FrameData frame = Scene(Camera({0, 0, -5}, 0.5f, Handedness::Left));
    frame.meshes.push_back(Draw(mesh, glm::mat4(1.0f), kRed, false));
    EXPECT_EQ(Render(frame).RedWidth(), kSize / 2);
    EXPECT_GT(Render(frame).At(10, kSize / 2).r, 200);

    for (Vertex& v : mesh->vertices) v.position.x += 0.5f;  // right half
    // The old bounds still describe the left half, and anything that uses them would look for the
    // mesh in the wrong place.
    mesh->RecalculateBounds();
    // The version is what tells the renderer that its uploaded copy is stale; changing the
    // vertices alone does not.
    ++mesh->version;
    const Image moved = Render(frame);
    EXPECT_EQ(moved.At(10, kSize / 2).r, 0);
    EXPECT_GT(moved.At(kSize - 10, kSize / 2).r, 200);
}

TEST_F(GlRendererTest, BrokenMeshesAndTexturesAreReportedOnceAndNeverDrawnWrong) {
    // The index 7 points past the quad's vertices, so drawing it would read outside the vertex
    // buffer.
    const auto broken = std::make_shared<Mesh>(Primitives::Quad()->vertices, std::vector<uint32_t>{0, 1, 7});
    // A 4x4 RGBA texture needs 64 bytes and this one has 10, so an upload would read past the end
    // of the vector.
    Texture shortTexture(4, 4, std::vector<uint8_t>(10, 0));
    shortTexture.name = "short";
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // One pixel wider than the driver allows, with the right number of bytes, so the size limit is
    // the one thing wrong with it.
    Texture hugeTexture(maxSize + 1, 1, std::vector<uint8_t>(size_t(maxSize + 1) * 4, 0));
    hugeTexture.name = "huge";
    FrameData frame = Scene(Camera({0, 0, -5}, 0.5f, Handedness::Left));
    frame.meshes.push_back(Draw(broken, glm::mat4(1.0f), kRed, false));
    FrameData::MeshDraw textured = Draw(Primitives::Quad(), glm::scale(glm::mat4(1.0f), glm::vec3(0.5f)), kRed, false);
    textured.texture = &shortTexture;
    frame.meshes.push_back(textured);
    textured.texture = &hugeTexture;
    frame.meshes.push_back(textured);
    // The frame is drawn here and again below. Each message must still be counted once, so the
    // renderer has to remember what it has already reported.
    Render(frame);
    const Image image = Render(frame);
    ExpectColour(image.Centre(), {255, 0, 0});  // the textures fall back to white
    EXPECT_EQ(LogCapture::Count("index out of range"), 1u);
    EXPECT_EQ(LogCapture::Count("texture 'short': 10 bytes for 4x4"), 1u);
    EXPECT_EQ(LogCapture::Count("texture 'huge': " + std::to_string(maxSize + 1) + "x1 is larger than"), 1u);
}

TEST_F(GlRendererTest, FrameCanBeReadUntilItIsPresented) {
    int swaps = 0;
    // A second renderer on the shared context, with a callback that counts swaps in place of a
    // real one.
    GlRenderer windowed([&] { ++swaps; });
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    EXPECT_FALSE(windowed.ReadPixels(rgba, width, height));

    FrameData frame;
    // Width and height differ from each other and from the window, so swapped values or use of the
    // window's size would show in the result.
    frame.width = 64;
    frame.height = 32;
    frame.view.clearColor = {0.0f, 0.0f, 1.0f, 0.0f};
    windowed.Draw(frame);
    ASSERT_TRUE(windowed.ReadPixels(rgba, width, height));
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 32);
    EXPECT_EQ(rgba.size(), 64u * 32u * 4u);
    // The first pixel, clear colour alone: full blue. Its alpha reads 255 although the clear
    // colour asked for 0.
    EXPECT_EQ(rgba[2], 255);
    EXPECT_EQ(rgba[3], 255);  // shown opaque

    windowed.Present();
    EXPECT_EQ(swaps, 1);
    // Presenting gives the frame up, so pixels have to be read between Draw and Present.
    EXPECT_FALSE(windowed.ReadPixels(rgba, width, height));
}

// Every program the renderer builds: lit and unlit meshes under a sun and a lamp, a transparent
// one, a line and the UI.
FrameData LitScene() {
    FrameData frame = Scene(Camera({3.0f, 3.0f, 4.0f}, 0.0f));
    frame.view.clearColor = {0.45f, 0.6f, 0.8f, 1.0f};
    frame.lights.push_back(Sun({-0.4f, -1.0f, -0.6f}, 1.0f));
    FrameData::Light lamp;
    lamp.type = FrameData::LightType::Point;
    lamp.position = {-1.0f, 0.8f, 1.0f};
    lamp.color = {1.0f, 0.6f, 0.2f};
    lamp.intensity = 2.0f;
    lamp.range = 2.5f;
    frame.lights.push_back(lamp);
    const auto at = [](float x, float y, float z, float scale = 1.0f) {
        // The scale applies to the mesh first and the move after it, so x, y and z are world
        // positions whatever the scale.
        return glm::scale(glm::translate(glm::mat4(1.0f), {x, y, z}), glm::vec3(scale));
    };
    frame.meshes.push_back(Draw(Primitives::Plane(), at(0, 0, 0, 0.5f), {0.7f, 0.7f, 0.7f, 1}));
    frame.meshes.push_back(Draw(Primitives::Cube(), at(0, 0.5f, 0), {0.9f, 0.2f, 0.2f, 1}));
    frame.meshes.push_back(Draw(Primitives::Sphere(), at(1.2f, 0.5f, 0), {0.2f, 0.8f, 0.3f, 1}));
    frame.meshes.push_back(Draw(Primitives::Cylinder(), at(-1.2f, 0.5f, 0, 0.5f), {0.2f, 0.4f, 0.9f, 1}));
    frame.meshes.push_back(Draw(Primitives::Capsule(), at(0, 0.5f, -1.5f, 0.5f), {0.9f, 0.8f, 0.2f, 1}));
    frame.meshes.push_back(Draw(Primitives::Cone(), at(1.2f, 0.5f, -1.5f), {0.8f, 0.3f, 0.8f, 1}));
    frame.meshes.push_back(Draw(Primitives::Torus(), at(-1.2f, 0.15f, 1.2f), {0.9f, 0.5f, 0.1f, 1}));
    // Drawn last among the meshes and half see-through, so the scene covers lit blending as well
    // as the opaque path.
    FrameData::MeshDraw glass = Draw(Primitives::Sphere(), at(0, 0.6f, 1.4f, 0.8f), {0.6f, 0.9f, 1.0f, 0.4f});
    glass.transparent = true;
    frame.meshes.push_back(glass);
    FrameData::Line line;
    line.points = {{-2, 0.05f, 2}, {0, 0.05f, 2.3f}, {2, 0.05f, 2}};
    line.color = {1, 1, 1, 1};
    frame.lines.push_back(line);
    AddUiRect(frame, {8, 8}, {120, 24}, {0, 0, 0, 0.5f});
    return frame;
}

TEST_F(GlRendererTest, LitSceneSurvivesARoundTripThroughPng) {
    const Image image = Render(LitScene());

    const std::string path = ::testing::TempDir() + "hideout_lit_scene.png";
    ASSERT_TRUE(WritePng(path, image.width, image.height, image.rgba));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
    // The conversion made its own surface, so the loaded one is released before the result is
    // checked and does not leak if that check fails.
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(rgba);
    ASSERT_EQ(rgba->w, kSize);
    ASSERT_EQ(rgba->h, kSize);
    std::vector<uint8_t> read;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because pitch may be larger than the width times 4 when SDL
        // pads them.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        read.insert(read.end(), row, row + kSize * 4);
    }
    SDL_FreeSurface(rgba);
    // PNG is lossless, so the bytes must match exactly, which also proves that the writer keeps
    // the top row first.
    EXPECT_EQ(read, image.rgba);
}

// The renderer in a GLES 3.0 context, the kind phones offer, next to what it draws on desktop GL.
class GlesRendererTest : public GlRendererTest {
protected:
    static void SetUpTestSuite() {
        // The desktop image is drawn first and that renderer and window are then torn down,
        // because renderer_ is one static member shared with the base class and is reused for the
        // GLES context.
        GlRendererTest::SetUpTestSuite();
        desktopImage_ = Render(LitScene());
        GlRendererTest::TearDownTestSuite();

        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Clears what the desktop window set. SDL reads these attributes when the window and
        // context are created, so they must be in place before both calls.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        esWindow_ = SDL_CreateWindow("gles render test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kSize, kSize,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(esWindow_) << SDL_GetError();
        esContext_ = SDL_GL_CreateContext(esWindow_);
        ASSERT_TRUE(esContext_) << SDL_GetError();
        // Stored in the inherited member, so the base class's SetUp and Render work on the GLES
        // context unchanged.
        renderer_ = std::make_unique<GlRenderer>();
    }
    static void TearDownTestSuite() {
        // GL objects go first, then the context, then the window. The null checks cover a setup
        // that stopped halfway.
        renderer_.reset();
        if (esContext_) SDL_GL_DeleteContext(esContext_);
        if (esWindow_) SDL_DestroyWindow(esWindow_);
        // Stops the GLES profile from carrying over to windows opened later in the same process.
        SDL_GL_ResetAttributes();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    static inline Image desktopImage_;
    static inline SDL_Window* esWindow_ = nullptr;
    static inline SDL_GLContext esContext_ = nullptr;
};

TEST_F(GlesRendererTest, DrawsTheLitSceneAsDesktopGlDoes) {
    // Makes sure the context really is GLES; otherwise the comparison would set desktop GL against
    // itself.
    ASSERT_FALSE(epoxy_is_desktop_gl());
    const Image image = Render(LitScene());
    EXPECT_FALSE(LogCapture::Contains("shader"));
    // Fatal on purpose, because the loop below indexes both buffers by the size of one.
    ASSERT_EQ(image.rgba.size(), desktopImage_.rgba.size());
    int differing = 0;
    // Counts channel bytes, not pixels. The bytes are promoted to int before the subtraction, so a
    // negative difference does not wrap, and up to 2 steps are allowed for rounding between the
    // two contexts.
    for (size_t i = 0; i < image.rgba.size(); ++i) differing += std::abs(image.rgba[i] - desktopImage_.rgba[i]) > 2;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace engine
