/*
 * Checks that physics components built from a scene file, or copied from another object, simulate
 * like those made in code, and that unusable field values are logged instead of breaking the
 * simulation. The first test writes a scene, loads it, inspects the fields and then lets the
 * bodies fall. The second sets bad values before the first step and counts the log messages
 * afterwards.
 */
#include <fstream>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsTestKit.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

using engine::World;

namespace {

// Physics components come from scene files and copies like any other component.
TEST(PhysicsScene, SceneFileBuildsBodiesCollidersAndJointsThatSimulate) {
    World world;
    const std::string file = world.dataDir() + "/physics.json";
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // the file is loaded.
    std::ofstream(file) << R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0],
         "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
        {"name": "Crate", "@id": "crate", "position": [0, 3, 0],
         "components": [{"type": "Rigidbody", "mass": 2, "drag": 0.5, "collisionDetectionMode": 1},
                        {"type": "CapsuleCollider", "radius": 0.25, "height": 1, "direction": 2,
                         "center": [0, 0.25, 0], "isTrigger": false}]},
        {"name": "Hook", "position": [5, 5, 5],
         "components": [{"type": "ConfigurableJoint", "connectedBody": "crate", "configuredInWorldSpace": true,
                         "yDrive": {"positionSpring": 50, "positionDamper": 5, "maximumForce": 1000}}]}
    ]})";
    ASSERT_TRUE(world.Scenes().LoadFileNow(file));
    auto* crate = world.Find("Crate")->GetComponent<engine::Rigidbody>();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->mass, 2.0f);
    EXPECT_EQ(crate->collisionDetectionMode, engine::CollisionDetectionMode::Continuous);
    auto* capsule = world.Find("Crate")->GetComponent<engine::CapsuleCollider>();
    EXPECT_EQ(capsule->attachedRigidbody(), crate);
    auto* joint = world.Find("Hook")->GetComponent<engine::ConfigurableJoint>();
    // The file names its target by "@id"; loading has to turn that into a reference to the crate's
    // Rigidbody.
    EXPECT_EQ(joint->connectedBody.get(), crate);
    EXPECT_EQ(joint->yDrive.positionSpring, 50.0f);
    // The joint would pull the crate towards the hook, and the landing height below assumes a free
    // fall.
    joint->SetEnabled(false);

    engine::SceneObject* copy = world.Instantiate(*world.Find("Crate"));
    // Moved 3 m aside, since the copy starts in the same place as the crate and the two would push
    // each other apart.
    copy->transform().SetPosition({3.0f, 3.0f, 0.0f});
    test::Step(world, 150);
    // Capsule lying along z, radius 0.25, centred 0.25 above the origin: it rests at y = 0.
    EXPECT_NEAR(crate->transform().position().y, 0.0f, 0.01f);
    EXPECT_NEAR(copy->transform().position().y, 0.0f, 0.01f);
    EXPECT_EQ(copy->GetComponent<engine::Rigidbody>()->drag, 0.5f);
}

TEST(PhysicsScene, FieldValuesPhysicsCannotUseAreReportedOnceAndMadeSafe) {
    World world;
    // Drops earlier messages, so the counts below belong to this test.
    engine::LogCapture::Clear();
    engine::Rigidbody* body = test::MakeBody("Weightless", {0.0f, 5.0f, 0.0f});
    body->mass = -2.0f;
    auto* capsule = body->gameObject().AddComponent<engine::CapsuleCollider>();
    capsule->direction = 7;
    engine::SceneObject* child = test::MakeBox("Handle", {0.0f, 6.0f, 0.0f});
    // Parented while inactive, so that the collider first becomes active as a child of an object
    // with a Rigidbody, which is the case to be reported.
    child->SetActive(false);
    child->transform().SetParent(&body->transform());
    child->SetActive(true);
    // Ten steps, so a message repeated on every step would be counted more than once.
    test::Step(world, 10);
    EXPECT_EQ(engine::LogCapture::Count("Rigidbody on Weightless: mass -2"), 1u);
    EXPECT_EQ(engine::LogCapture::Count("CapsuleCollider on Weightless: direction 7 is not 0, 1 or 2"), 1u);
    EXPECT_EQ(engine::LogCapture::Count("BoxCollider on Handle: colliders join a Rigidbody on their own object"), 1u);
    EXPECT_LT(body->transform().position().y, 5.0f) << "it still falls";
}

}  // namespace
