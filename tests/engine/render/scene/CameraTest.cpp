/*
 * Checks how a Camera maps between world, viewport and screen space, and which camera counts as
 * the main one. A parameterised fixture runs round trips and rays for orthographic and perspective
 * cameras, at rest and turned. Those would also pass if both directions were wrong in the same
 * way, so the axis test pins down known points by hand. Screen positions are in pixels with y
 * growing upwards, viewport positions run from 0 to 1, and z is the depth in front of the camera
 * in both.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::string Show(glm::vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_LE(glm::distance(actual, expected), tolerance) << Show(actual) << " instead of " << Show(expected);
}

WorldOptions Screen1080x1920() {
    WorldOptions o;
    o.screenWidth = 1080;
    o.screenHeight = 1920;
    return o;
}

// The default tag makes the camera a candidate for Camera::main(); tests pass another tag to keep
// it out.
Camera* AddCamera(World& world, glm::vec3 position, glm::vec3 euler, const char* tag = "MainCamera") {
    SceneObject* o = world.CreateObject("Camera");
    o->tag = tag;
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler);
    return o->AddComponent<Camera>();
}

struct CameraCase {
    const char* name;
    bool orthographic;
    // Read according to the flag above: half the visible height in world units when orthographic,
    // otherwise the field of view in degrees.
    float sizeOrFieldOfView;
    glm::vec3 position;
    glm::vec3 euler;
};

class CameraMath : public testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override {
        const CameraCase& c = GetParam();
        camera = AddCamera(world, c.position, c.euler);
        camera->orthographic = c.orthographic;
        if (c.orthographic) camera->orthographicSize = c.sizeOrFieldOfView;
        else camera->fieldOfView = c.sizeOrFieldOfView;
    }
    // The 1080x1920 screen gives the camera its aspect ratio, and the screen points below are
    // chosen to fit it.
    World world{Screen1080x1920()};
    Camera* camera = nullptr;
};

// Two opposite corners, the centre and two points off both axes, where a swapped or mirrored axis
// would show.
const glm::vec2 kScreenPoints[] = {{0, 0}, {1080, 1920}, {540, 960}, {200, 1500}, {1000, 30}};
const float kDepths[] = {0.5f, 7.0f, 40.0f};

TEST_P(CameraMath, ScreenToWorldAndBackIsTheSamePoint) {
    for (glm::vec2 s : kScreenPoints)
        for (float depth : kDepths) {
            const glm::vec3 screen(s, depth);
            const glm::vec3 point = camera->ScreenToWorldPoint(screen);
            // Tolerances differ by unit: a hundredth of a pixel on the screen, a thousandth of a
            // unit in the world.
            ExpectNear(camera->WorldToScreenPoint(point), screen, 1e-2f);
            ExpectNear(camera->ViewportToWorldPoint(camera->ScreenToViewportPoint(screen)), point, 1e-3f);
        }
}

TEST_P(CameraMath, ScreenPointRayRunsThroughThatPointAtEveryDepth) {
    for (glm::vec2 s : kScreenPoints) {
        // The depth of 123 should have no influence, as the ray has to start on the near plane
        // whatever z is passed.
        const Ray ray = camera->ScreenPointToRay(glm::vec3(s, 123.0f));
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->nearClipPlane, 1e-4f) << "starts on the near plane";
        // The direction has length 1, so t is a distance in world units. The projected x and y
        // must stay put along the ray, whether rays run parallel or fan out.
        for (float t : {0.0f, 3.0f, 60.0f}) {
            const glm::vec3 onScreen = camera->WorldToScreenPoint(ray.origin + t * ray.direction);
            EXPECT_NEAR(onScreen.x, s.x, 0.05f);
            EXPECT_NEAR(onScreen.y, s.y, 0.05f);
        }
    }
    ExpectNear(camera->ScreenPointToRay({540, 960, 0}).direction, camera->transform().forward(), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraMath,
                         testing::Values(CameraCase{"OrthographicAtRest", true, 5.0f, {0, 0, -10}, {0, 0, 0}},
                                         CameraCase{"OrthographicTilted", true, 3.5f, {3, 8, -6}, {30, 45, 0}},
                                         CameraCase{"PerspectiveAtRest", false, 60.0f, {0, 0, 0}, {0, 0, 0}},
                                         CameraCase{"PerspectiveRolled", false, 35.0f, {1, 2, 3}, {20, -130, 10}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CameraAxes, LooksAlongItsZWithXToTheRightAndYUp) {
    World world{Screen1080x1920()};
    Camera* ortho = AddCamera(world, {0, 0, -10}, {0, 0, 0});
    ortho->orthographic = true;
    ortho->orthographicSize = 5.0f;
    // Half the height is 5, half the width 5 × 1080 / 1920.
    ExpectNear(ortho->WorldToScreenPoint({0, 0, 0}), {540, 960, 10}, 1e-3f);
    // This is the top right corner: 5 * 1080 / 1920 = 2.8125 to the right and 5 up. Its depth is 3
    // - (-10) = 13.
    ExpectNear(ortho->WorldToScreenPoint({2.8125f, 5, 3}), {1080, 1920, 13}, 1e-2f);

    Camera* turned = AddCamera(world, {0, 0, 0}, {0, 90, 0}, "Untagged");
    turned->fieldOfView = 90.0f;
    // With 90 degrees and a square view, the visible half width and half height equal the depth:
    // at depth 10 the view reaches 10 units to the side and 10 up.
    turned->SetAspect(1.0f);
    // A yaw of 90 degrees turns forward from +z to +x, so this point is straight ahead at depth
    // 10.
    ExpectNear(turned->WorldToViewportPoint({10, 0, 0}), {0.5f, 0.5f, 10}, 1e-4f);
    // Turned right, the camera has world -z on its right.
    ExpectNear(turned->WorldToViewportPoint({10, 10, -10}), {1.0f, 1.0f, 10}, 1e-4f);
    EXPECT_LT(turned->WorldToViewportPoint({-10, 0, 0}).z, 0.0f) << "behind the camera";
}

TEST(CameraAspect, FollowsTheScreenUntilSet) {
    World world{Screen1080x1920()};
    Camera* camera = AddCamera(world, {0, 0, 0}, {0, 0, 0});
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    camera->SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // The aspect goes back to being taken from the screen instead of keeping the last value set.
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
}

TEST(MainCamera, IsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    World world;
    EXPECT_EQ(Camera::main(), nullptr);
    // The first three cameras each miss one condition: the tag, being enabled, or an active
    // object. They come before the valid ones so that taking simply the first camera would fail.
    Camera* untagged = AddCamera(world, {}, {}, "Untagged");
    Camera* disabled = AddCamera(world, {}, {});
    disabled->SetEnabled(false);
    Camera* hidden = AddCamera(world, {}, {});
    hidden->gameObject().SetActive(false);
    Camera* first = AddCamera(world, {}, {});
    Camera* second = AddCamera(world, {}, {});
    EXPECT_EQ(Camera::main(), first);
    // From here on tags and active states change between calls, so main() has to reflect the
    // current state and not an earlier answer.
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject().tag = "Untagged";
    EXPECT_EQ(Camera::main(), nullptr);
    untagged->gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), untagged);
    world.Destroy(&untagged->gameObject());
    // Destruction is checked after a frame has run, not directly after the Destroy call.
    world.Frame();
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
