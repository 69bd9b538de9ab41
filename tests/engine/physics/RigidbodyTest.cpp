/*
 * Builds small physics worlds, advances them by a fixed number of steps and compares positions,
 * velocities and sleep state with values worked out by hand. A World has to exist before MakeFloor
 * or MakeBody is called, and nothing moves until Step runs, so each case follows the order world,
 * bodies, settings, steps, checks. The force cases share one parameterised body, and the pile
 * cases share a fixture that drops 27 boxes and lets them settle before the test starts.
 */
#include <vector>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestKit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

using engine::ForceMode;
using engine::Rigidbody;
using engine::World;
using test::MakeBody;
using test::MakeFloor;
using test::Step;

namespace {

// Expected velocities are computed from this value, so it has to equal the time that one step of
// Step advances.
constexpr float kStep = 0.02f;
// Magnitude only; the expectations below put in the downward sign themselves.
constexpr float kGravity = 9.81f;

TEST(Rigidbody, BoxDroppedOnTheFloorComesToRestOnIt) {
    World world;
    MakeFloor();
    Rigidbody* box = MakeBody("Box", {0.3f, 3.0f, -0.2f});
    box->transform().SetEulerAngles({10.0f, 0.0f, 5.0f});  // lands on an edge and tips over
    // 250 steps are 5 simulated seconds. The fall takes less than one, which leaves the rest for
    // tipping over, settling and falling asleep.
    Step(world, 250);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.01f);
    EXPECT_LT(glm::length(box->velocity()), 0.01f);
    // The absolute value accepts a box lying upside down too. One resting on a side face would
    // give about 0 and fail.
    EXPECT_GT(std::abs(glm::dot(box->transform().up(), glm::vec3(0, 1, 0))), 0.999f) << "it lies flat on a face";
    EXPECT_TRUE(box->IsSleeping());
}

TEST(Rigidbody, CollidersOnOneObjectMakeOneBody) {
    World world;
    MakeFloor();
    engine::SceneObject* dumbbell = engine::CreateObject("Dumbbell");
    dumbbell->transform().SetPosition({0.0f, 2.0f, 0.0f});
    // The two colliders sit at equal distances from the object's origin, so the centre of mass
    // stays at x = 0 and the landing has no reason to tilt.
    for (float x : {-1.0f, 1.0f}) {
        auto* end = dumbbell->AddComponent<engine::BoxCollider>();
        end->center = {x, 0.0f, 0.0f};
    }
    Rigidbody* body = dumbbell->AddComponent<Rigidbody>();
    // A velocity change along z makes the body slide while it falls, so the ray below has to be
    // aimed from the final transform instead of the starting one.
    body->AddForce({0.0f, 0.0f, 0.5f}, ForceMode::VelocityChange);
    Step(world, 200);
    // It lands level on both ends; the centre of mass sits between them.
    EXPECT_NEAR(dumbbell->transform().position().y, 0.5f, 0.01f);
    EXPECT_NEAR(dumbbell->transform().position().x, 0.0f, 0.01f);
    EXPECT_GT(glm::dot(dumbbell->transform().up(), glm::vec3(0, 1, 0)), 0.9999f);
    engine::RaycastHit hit;
    // The centre of the second collider in world space. The ray starts 5 above it and the top face
    // is 0.5 above it, so the hit is expected at 4.5.
    const glm::vec3 end = dumbbell->transform().TransformPoint({1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(engine::Physics::Raycast(engine::Ray(end + glm::vec3(0, 5, 0), {0, -1, 0}), 10.0f,
                                         engine::LayerMask::kDefaultRaycastLayers, hit));
    // Index 1 is the collider added second, the one at x = +1. This checks that a hit names the
    // single collider while rigidbody names the shared body.
    EXPECT_EQ(hit.collider, dumbbell->GetComponents<engine::BoxCollider>()[1]);
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST(Rigidbody, KinematicBodyTurnedDynamicFallsFromWhereItIs) {
    World world;
    Rigidbody* body = MakeBody("Body", {1.0f, 5.0f, 2.0f});
    body->isKinematic = true;
    Step(world, 50);
    // Exact equality is fair here: a kinematic body is not integrated, so no rounding can creep
    // in.
    EXPECT_EQ(body->transform().position(), glm::vec3(1.0f, 5.0f, 2.0f));
    body->transform().SetPosition({1.0f, 6.0f, 2.0f});  // kinematic bodies follow their transform
    // This step runs while the body is still kinematic, so the fall below is measured from the new
    // height of 6 and not from 5.
    Step(world, 1);
    body->isKinematic = false;
    Step(world, 25);
    // Semi-implicit Euler: v = n g h exactly, y drops by g h² n (n + 1) / 2.
    EXPECT_NEAR(body->velocity().y, -25 * kGravity * kStep, 1e-3f);
    // With n = 25 the drop is 9.81 * 0.0004 * 325 = 1.275, so y ends near 4.725. Explicit Euler
    // would sum to n (n - 1) / 2 = 300 and miss the tolerance.
    EXPECT_NEAR(body->transform().position().y, 6.0f - kGravity * kStep * kStep * 25 * 26 / 2, 1e-3f);
    EXPECT_NEAR(body->transform().position().x, 1.0f, 1e-5f);
}

// One row per force mode. Both expectations are for the x axis, with an input of 10 on a body of
// mass 2.
struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedAtOnce;      // velocity change before any step
    float expectedAfterStep;   // after one step
};

class ForceModes : public testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityByTheirDefinition) {
    World world;
    Rigidbody* body = MakeBody("Body", {0.0f, 0.0f, 0.0f});
    body->useGravity = false;
    // A mass other than 1 separates the modes that divide by it from those that do not: Impulse
    // gives 10 / 2 = 5, VelocityChange gives 10.
    body->mass = 2.0f;
    body->angularDrag = 0.0f;
    Step(world, 1);
    body->AddForce({10.0f, 0.0f, -5.0f}, GetParam().mode);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedAtOnce, 1e-5f);
    Step(world, 1);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedAfterStep, 1e-5f);
    // The z input is -5, half the x input with the opposite sign, so the result must keep that
    // ratio in each mode.
    EXPECT_NEAR(body->velocity().z, -0.5f * GetParam().expectedAfterStep, 1e-5f);
    Step(world, 1);
    EXPECT_NEAR(body->velocity().x, GetParam().expectedAfterStep, 1e-5f) << "applied once, not every step";
}

INSTANTIATE_TEST_SUITE_P(Rigidbody, ForceModes,
                         testing::Values(ForceCase{"Force", ForceMode::Force, 0.0f, 10.0f * kStep / 2.0f},
                                         ForceCase{"Acceleration", ForceMode::Acceleration, 0.0f, 10.0f * kStep},
                                         ForceCase{"Impulse", ForceMode::Impulse, 5.0f, 5.0f},
                                         ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f, 10.0f}),
                         [](const testing::TestParamInfo<ForceCase>& testCase) { return testCase.param.name; });

TEST(Rigidbody, ExplosionThrowsBodiesInsideItsRadiusOnly) {
    World world;
    Rigidbody* near = MakeBody("Near", {2.0f, 0.0f, 0.0f});
    Rigidbody* far = MakeBody("Far", {0.0f, 0.0f, 8.0f});
    Rigidbody* above = MakeBody("Above", {0.0f, 3.0f, 0.0f});
    for (Rigidbody* b : {near, far, above}) {
        b->useGravity = false;
        b->isKinematic = true;
    }
    Step(world, 1);
    // As a bomb does it: bodies in reach become dynamic and are thrown at once.
    for (Rigidbody* b : {near, far, above}) {
        b->isKinematic = false;
        // Called after isKinematic is cleared and with no step between, so the body has to accept
        // the force in the same frame in which it becomes dynamic.
        b->AddExplosionForce(100.0f, glm::vec3(0.0f), 5.0f);
    }
    Step(world, 1);
    // Distance counts to the nearest face: 1.5 for Near, 2.5 for Above, so falloff 0.7 and 0.5.
    EXPECT_NEAR(near->velocity().x, 100.0f * 0.7f * kStep, 1e-4f);
    EXPECT_NEAR(glm::length(near->velocity()), near->velocity().x, 1e-5f) << "straight away from the blast";
    EXPECT_NEAR(above->velocity().y, 100.0f * 0.5f * kStep, 1e-4f);
    // Far's nearest face is 7.5 away, past the radius of 5. With gravity off nothing else acts on
    // it, so exact zero is expected.
    EXPECT_EQ(far->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(far->transform().position(), glm::vec3(0.0f, 0.0f, 8.0f));
}

// Boxes dropped in a pile of three layers on the floor: they settle and every one falls asleep,
// and a push wakes the pile.
class SettledHeap : public testing::Test {
protected:
    void SetUp() override {
        MakeFloor();
        for (int i = 0; i < 27; ++i) {
            // The index is split into column, layer and row. Box 14 has column 2, layer 1 and row
            // 1, which puts it at (1.2, 1.3, 0.6).
            Rigidbody* b = MakeBody("Box", {0.6f * float(i % 3), 0.6f + 0.7f * float(i / 9), 0.6f * float((i / 3) % 3)},
                                    glm::vec3(0.5f, 0.3f, 0.4f));
            // Multiplying by 37 and 53 gives each box its own tilt without a random generator, so
            // the pile falls from the same start in each run.
            b->transform().SetEulerAngles({float(i * 37 % 90), float(i * 53 % 360), 0.0f});
            heap.push_back(b);
        }
        Step(world, 750);
    }
    int Sleeping() const {
        int n = 0;
        for (const Rigidbody* b : heap) n += b->IsSleeping() ? 1 : 0;
        return n;
    }
    // Constructed before SetUp runs, so MakeFloor and MakeBody find a world. The pointers in heap
    // are plain observers and delete nothing.
    World world;
    std::vector<Rigidbody*> heap;
};

TEST_F(SettledHeap, FallsAsleep) { EXPECT_EQ(Sleeping(), 27); }

TEST_F(SettledHeap, WakesWhenABlastReachesIt) {
    // Without this check a pile that never slept would pass the test below.
    ASSERT_EQ(Sleeping(), 27);
    for (Rigidbody* b : heap) b->AddExplosionForce(400.0f, glm::vec3(0.6f, 0.0f, 0.6f), 4.0f);
    Step(world, 1);
    EXPECT_EQ(Sleeping(), 0);
}

TEST_F(SettledHeap, WakesWhenAKinematicBodyPushesIntoIt) {
    ASSERT_EQ(Sleeping(), 27);
    Rigidbody* pusher = MakeBody("Pusher", {-2.0f, 0.3f, 0.6f});
    pusher->isKinematic = true;
    Step(world, 1);
    for (int i = 1; i <= 30; ++i) {
        // The pusher travels 0.05 per step from x = -2 to x = -0.5, which brings the front of its
        // unit box to x = 0, where the first column was dropped.
        pusher->MovePosition({-2.0f + 0.05f * float(i), 0.3f, 0.6f});
        Step(world, 1);
    }
    EXPECT_LT(Sleeping(), 27);
}

TEST(Rigidbody, MovePositionCarriesKinematicBodyAndWhatItPushes) {
    World world;
    Rigidbody* pusher = MakeBody("Pusher", {0.0f, 0.0f, 0.0f});
    pusher->isKinematic = true;
    // Unit boxes with centres 1.05 apart leave a gap of 0.05, so the pusher closes it with its
    // first move and pushes from then on.
    Rigidbody* pushed = MakeBody("Pushed", {1.05f, 0.0f, 0.0f});
    pushed->useGravity = false;
    Step(world, 1);
    for (int i = 1; i <= 10; ++i) {
        pusher->MovePosition({0.05f * float(i), 0.0f, 0.0f});
        Step(world, 1);
    }
    EXPECT_NEAR(pusher->transform().position().x, 0.5f, 1e-5f);
    // The velocity of a moved kinematic body comes from its displacement over one step: 0.05 /
    // 0.02 = 2.5.
    EXPECT_NEAR(pusher->velocity().x, 0.05f / kStep, 1e-3f);
    // The pusher ends at 0.5, so a unit box in front of it belongs at 1.5 or beyond; 0.02 is
    // allowed for overlap.
    EXPECT_GT(pushed->transform().position().x, 1.5f - 0.02f) << "shoved along, not passed through";
    EXPECT_GT(pushed->velocity().x, 1.0f);
}

TEST(Rigidbody, ScaledObjectHasScaledColliderAndFreezeRotationHoldsItUpright) {
    World world;
    MakeFloor();
    Rigidbody* post = MakeBody("Post", {0.0f, 4.0f, 0.0f});
    // The unit box becomes 3 high, so resting on the floor puts its centre at y = 1.5.
    post->transform().SetLocalScale({0.5f, 3.0f, 0.5f});
    post->constraints = engine::RigidbodyConstraints::FreezeRotation;
    // This spin, and the sideways push after it, would topple a tall narrow post if its rotation
    // were free.
    post->SetAngularVelocity({3.0f, 0.0f, 0.0f});
    post->AddForce({0.0f, 0.0f, 1.0f}, ForceMode::Impulse);
    Step(world, 200);
    EXPECT_NEAR(post->transform().position().y, 1.5f, 0.01f);
    EXPECT_GT(glm::dot(post->transform().up(), glm::vec3(0, 1, 0)), 0.9999f);
}

}  // namespace
