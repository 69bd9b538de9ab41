/*
 * Measures how well the objects to find can be seen and tapped in the shipped living room, on a
 * portrait screen of 540 by 960. The fixture loads the scene and waits until play has started;
 * each test then changes something and compares measurements. Most tests first establish that the
 * object was visible, so that a later zero can be put down to the change.
 */
#include <gtest/gtest.h>

#include "support/SceneIndex.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/camera/CameraMotionControls.h"
#include "game/core/GameHandler.h"
#include "game/levelcheck/Visibility.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"

using game::GameHandler;
using game::GameState;

namespace {

constexpr int kYawSteps = 6;

engine::WorldOptions PhoneScreen() {
    engine::WorldOptions options;
    options.screenWidth = 540;
    options.screenHeight = 960;
    return options;
}

// The living room as shipped, in play: its objects to find set out and their colliders grown.
class LivingRoomInPlay : public testing::Test {
protected:
    // Order matters: the camera and the objects to find are taken only once the game has reached
    // GameStart. A failed assertion here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(world.Scenes().LoadNow(test::SceneIndex(world, "scenes/living_room.json")));
        ASSERT_TRUE(world.RunUntil([] { return GameHandler::gameState == GameState::GameStart; }, 30.0f));
        camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        // These are borrowed pointers to objects of the loaded scene, so they must not be used
        // after it is unloaded.
        for (const auto& ref : GameHandler::instance->level_Handler->objs_Hidden_Copy) hidden.push_back(ref.get());
        ASSERT_FALSE(hidden.empty());
    }

    // Makes a new probe for each measurement, so whatever a probe works out when it is built
    // already includes the change the test has just made.
    game::Visibility Measure(const game::Objects_Hidden& findable) {
        game::VisibilityProbe probe(*camera, *GameHandler::instance->cameraControls, kYawSteps);
        return probe.Measure(findable);
    }

    engine::World world{PhoneScreen()};
    engine::Camera* camera = nullptr;
    std::vector<game::Objects_Hidden*> hidden;
};

}  // namespace

TEST_F(LivingRoomInPlay, EveryObjectToFindIsSeenFromSomePosesAndAtLeastAFingertipBig) {
    for (const game::Objects_Hidden* findable : hidden) {
        const game::Visibility seen = Measure(*findable);
        EXPECT_GT(seen.share, 0.0f) << findable->gameObject().name;
        EXPECT_LE(seen.share, 1.0f) << findable->gameObject().name;
        EXPECT_GE(seen.sizePx, game::kFingertipPx) << findable->gameObject().name;
    }
}

TEST_F(LivingRoomInPlay, AnObjectShutInACrateIsSeenFromNoPose) {
    game::Objects_Hidden& cup = *hidden.front();
    ASSERT_GT(Measure(cup).share, 0.0f);
    engine::SceneObject* crate = world.CreateObject("Crate");
    // The crate gets only a mesh and no collider, so it has to block the view as drawn geometry.
    crate->AddComponent<engine::MeshRenderer>()->mesh = engine::Primitives::Cube();
    // Centred on the collider's bounds instead of the object's position, which need not be at its
    // middle.
    crate->transform().SetPosition(cup.collider->bounds().center);
    crate->transform().SetLocalScale(glm::vec3(1.2f));
    EXPECT_EQ(Measure(cup).share, 0.0f);
}

TEST_F(LivingRoomInPlay, AnObjectHalfTheSizeIsHalfAsBigOnScreen) {
    game::Objects_Hidden& cup = *hidden.front();
    const float before = Measure(cup).sizePx;
    cup.transform().SetLocalScale(cup.transform().localScale() * 0.5f);
    // Allows a tenth of the expected size either way: an object that measured 80 px must now
    // measure between 36 and 44 px.
    EXPECT_NEAR(Measure(cup).sizePx, 0.5f * before, 0.05f * before);
}

TEST_F(LivingRoomInPlay, ATapThatAnotherObjectToFindWouldTakeDoesNotCount) {
    game::Objects_Hidden& first = *hidden[0];
    game::Objects_Hidden& second = *hidden[1];
    // Shows that the second object could be tapped before the first one was moved over it.
    ASSERT_GT(Measure(second).share, 0.0f);
    // The first object's tap collider now wraps the second one: every tap there finds the first.
    first.transform().SetPosition(second.transform().position());
    first.collider->radius = 2.0f;
    EXPECT_EQ(Measure(second).share, 0.0f);
}

TEST_F(LivingRoomInPlay, TheCameraIsBackWhereItWasAfterMeasuring) {
    // Copies taken before measuring, which moves the camera through its poses. The comparisons
    // below are exact, so the saved values themselves must be put back; undoing the moves step by
    // step could leave rounding errors.
    const glm::vec3 position = camera->transform().position();
    const glm::quat rotation = camera->transform().rotation();
    const float size = camera->orthographicSize;
    Measure(*hidden.front());
    EXPECT_EQ(camera->transform().position(), position);
    EXPECT_EQ(camera->transform().rotation(), rotation);
    EXPECT_EQ(camera->orthographicSize, size);
}
