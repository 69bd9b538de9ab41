/*
 * Checks how match objects are picked with the pointer, carried at a fixed depth and let go.
 * Screen points come from projecting an object's collider through the main camera, and scripted
 * input then presses or drags there while the world runs. While an object is held its jointTrans
 * is set, and its position is the anchor that the object hangs from. Objects must be placed before
 * their screen point is taken, since the point is not updated when they move.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/levels/match/CameraPlane.h"
#include "game/levels/match/DragRigidbody.h"
#include "game/levels/match/MatchCamera.h"
#include "game/levels/match/MatchObjects.h"
#include "game/levels/match/MatchScene.h"

using game::DragRigidbody;
using match_test::MatchScene;

namespace {

// Measures along the camera's forward axis, not in a straight line: a point 3 ahead and 4 to the
// side has depth 3, not 5. This needs forward to have unit length.
float ViewDepth(const glm::vec3& point) {
    const engine::Camera* cam = engine::Camera::main();
    return glm::dot(point - cam->transform().position(), cam->transform().forward());
}

TEST(CameraPlane, UnprojectsAScreenPointToTheGivenViewDepth) {
    engine::World world(match_test::Options());
    MatchScene::Load(world);
    const engine::Camera& cam = *engine::Camera::main();
    for (const glm::vec3 world_ : {glm::vec3(0, 0, 0), glm::vec3(1.5f, 0.2f, 2.5f), glm::vec3(-1, 1, -1.5f)}) {
        const glm::vec3 screen = cam.WorldToScreenPoint(world_);
        // The z of a projected screen point is its view depth, so feeding it back as the depth
        // must return the starting point.
        const glm::vec3 back = game::CameraPlane::ScreenToWorldPlanePoint(cam, screen.z, screen);
        EXPECT_NEAR(glm::distance(back, world_), 0.0f, 1e-3f);
        // The same screen point with another depth lands on the plane 3.5 ahead of the camera,
        // however far away the original point was.
        EXPECT_NEAR(ViewDepth(game::CameraPlane::ScreenToWorldPlanePoint(cam, 3.5f, screen)), 3.5f, 1e-3f);
    }
}

TEST(DragRigidbody, ATouchedObjectIsPulledToTheHoldDepthAndCarriedWithoutJitter) {
    engine::World world(match_test::Options());
    MatchScene scene = MatchScene::Load(world);
    // Alone at the back of the room, and carried further back, away from the station.
    DragRigidbody& object = *scene.Objects().at(0);
    // Neighbours are switched off so that no contact disturbs the speeds measured below.
    for (DragRigidbody* other : scene.Objects())
        if (other != &object) other->gameObject().SetActive(false);
    object.transform().SetPosition({1.5f, 0.05f, 2.5f});
    world.RunSeconds(0.5f);
    // Makes sure the object starts at more than twice the hold depth of 3.5, so that reaching that
    // depth proves a pull.
    ASSERT_GT(ViewDepth(object.transform().position()), 7.0f);
    const glm::vec2 from = scene.ScreenPointOf(object.colliders[0]->bounds().center);
    const glm::vec2 to = from + glm::vec2(-300.0f, 200.0f);
    // The drag lasts 2 seconds and the checks fall inside it, at 0.05, 0.15 and 1.35 seconds, so
    // the finger is still down and moving for all of them.
    scene.input().Drag(from, to, 2.0f);
    world.RunSeconds(0.05f);
    ASSERT_TRUE(object.jointTrans) << "picked";
    EXPECT_TRUE(object.colliders[0]->isTrigger) << "passes through its neighbours at first";
    world.RunSeconds(0.1f);
    EXPECT_FALSE(object.colliders[0]->isTrigger) << "solid again after a tenth of a second";
    world.RunSeconds(1.2f);
    // Hanging at the hold depth under the finger, the grabbed point on the anchor.
    const glm::vec3 anchor = object.jointTrans->transform().position();
    EXPECT_NEAR(ViewDepth(anchor), 3.5f, 1e-3f);
    // The object hangs from the point it was picked by, a spring's sag below the anchor.
    EXPECT_NEAR(ViewDepth(object.colliders[0]->bounds().center), 3.5f,
                glm::length(object.colliders[0]->bounds().extents) + 0.15f);
    // Moving at a steady pace the carried object keeps a steady lag: no shaking step to step.
    float lastSpeed = -1.0f, worstChange = 0.0f;
    // A lastSpeed of -1 marks that there is no earlier sample, so 20 frames give 19 comparisons.
    // Only the largest change between neighbouring frames counts.
    for (int frame = 0; frame < 20; ++frame) {
        world.Frame();
        const float speed = glm::length(object.rigidbody->velocity());
        if (lastSpeed >= 0.0f) worstChange = std::max(worstChange, std::abs(speed - lastSpeed));
        lastSpeed = speed;
    }
    EXPECT_LT(worstChange, 0.5f);
    // Plays out what is left of the drag, so that the finger lifts and the joint must be gone.
    scene.RunInput();
    EXPECT_FALSE(object.jointTrans) << "let go";
}

TEST(DragRigidbody, LettingGoKeepsAThirdOfTheMotion) {
    engine::World world(match_test::Options());
    MatchScene scene = MatchScene::Load(world);
    DragRigidbody& object = *scene.Objects().at(0);
    scene.PutInFront(object, -1.0f);
    object.rigidbody->SetVelocity({3.0f, 0.0f, 1.5f});
    object.rigidbody->SetAngularVelocity({0.0f, 6.0f, 0.0f});
    // Read back just before the call, with no frame in between, so that gravity and damping cannot
    // blur the comparison. A velocity of (3, 0, 1.5) must become (1, 0, 0.5), and a spin of 6 must
    // become 2.
    const glm::vec3 v = object.rigidbody->velocity(), w = object.rigidbody->angularVelocity();
    object.HandleInputEnd();
    EXPECT_NEAR(glm::distance(object.rigidbody->velocity(), v / 3.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(object.rigidbody->angularVelocity(), w / 3.0f), 0.0f, 1e-4f);
}

TEST(MatchCamera, PicksOnlyOnItsLayersAndOnlyWhileActive) {
    engine::World world(match_test::Options());
    MatchScene scene = MatchScene::Load(world);
    DragRigidbody& object = *scene.Objects().at(0);
    scene.PutInFront(object, 0.5f);
    const glm::vec2 at = scene.ScreenPointOf(object.colliders[0]->bounds().center);
    struct Case {
        const char* what;
        int layer;
        bool active;
        bool picked;
    };
    // Each refused case breaks just one condition, the layer or the active camera. The last case
    // meets both and shows that the same press can pick at all.
    for (const Case c : {Case{"on another layer", 0, true, false}, Case{"while switched off", 8, false, false},
                         Case{"on its layer while on", 8, true, true}}) {
        object.gameObject().layer = c.layer;
        scene.pointer()->isCamActive = c.active;
        scene.input().Hold(at, 0.2f);
        world.Frame();
        world.Frame();
        EXPECT_EQ(bool(object.jointTrans), c.picked) << c.what;
        EXPECT_EQ(scene.pointer()->objectSelected.get() == &object, c.picked) << c.what;
        // The hold is finished and the object put back before the next case, because the screen
        // point was computed once, ahead of the loop.
        scene.RunInput();
        scene.PutInFront(object, 0.5f);
    }
}

}  // namespace
