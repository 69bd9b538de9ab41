/*
 * Tests the spring that drags a body after a kinematic anchor. Grab puts the joint on the anchor
 * and points it at the body, so moving the anchor pulls the body and destroying the anchor ends
 * the pull. The expected positions follow from the balance of spring and weight, m g / k.
 */
#include <gtest/gtest.h>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsTestKit.h"
#include "engine/scene/World.h"

using engine::ConfigurableJoint;
using engine::JointDrive;
using engine::Rigidbody;
using engine::SceneObject;
using engine::World;
using test::MakeBody;
using test::Step;

namespace {

constexpr float kSpring = 100.0f;
constexpr float kDamper = 15.0f;

// As the drag code builds it: a kinematic anchor at the grabbed point, joined in world space.
SceneObject* Grab(Rigidbody& body, const glm::vec3& point) {
    SceneObject* anchor = engine::CreateObject("Attachment Point");
    anchor->transform().SetPosition(point);
    anchor->AddComponent<Rigidbody>()->isKinematic = true;
    auto* joint = anchor->AddComponent<ConfigurableJoint>();
    joint->connectedBody = &body;
    joint->configuredInWorldSpace = true;
    // Infinite force means the pull is limited by spring and damper alone, so the m g / k sag
    // holds for heavy bodies too.
    const JointDrive drive{kSpring, kDamper, std::numeric_limits<float>::infinity()};
    // The three axis drives hold the grabbed point; the slerp drive holds the orientation.
    joint->xDrive = joint->yDrive = joint->zDrive = joint->slerpDrive = drive;
    return anchor;
}

class JointPull : public testing::TestWithParam<float> {};

TEST_P(JointPull, BodyFollowsAMovingAnchorAndSettlesOnIt) {
    World world;
    Rigidbody* body = MakeBody("Crate", {0.0f, 1.0f, 0.0f});
    body->mass = GetParam();
    body->transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    SceneObject* anchor = Grab(*body, {0.0f, 1.5f, 0.0f});  // the middle of its top face
    // One step with the anchor still at the grabbed point, before it moves. The check at the end
    // expects this point, (0, 0.5, 0) in the body's own space, to be the one tied.
    Step(world, 1);
    const glm::vec3 start(0.0f, 1.5f, 0.0f), end(2.0f, 3.0f, -1.0f);
    for (int i = 1; i <= 50; ++i) {
        anchor->transform().SetPosition(glm::mix(start, end, float(i) / 50.0f));
        Step(world, 1);
    }
    Step(world, 300);
    // The spring holds the weight: the grabbed point hangs m g / k below the anchor.
    const glm::vec3 grabbed = body->transform().TransformPoint({0.0f, 0.5f, 0.0f});
    // For 4 kg the sag is 4 * 9.81 / 100 = 0.39 m, for 0.05 kg only 5 mm.
    const glm::vec3 rest = end - glm::vec3(0.0f, GetParam() * 9.81f / kSpring, 0.0f);
    EXPECT_LT(glm::length(grabbed - rest), 0.01f);
    EXPECT_LT(glm::length(body->velocity()), 0.01f);
    EXPECT_NEAR(body->transform().eulerAngles().y, 30.0f, 0.5f) << "its orientation is held";
}

// The light mass is the hard case for the solver: damper * step / mass = 15 * 0.02 / 0.05 = 6,
// where a plain explicit step would overshoot and grow.
INSTANTIATE_TEST_SUITE_P(Joint, JointPull, testing::Values(0.05f, 1.0f, 4.0f),
                         [](const testing::TestParamInfo<float>& testCase) {
                             // Test names may not contain a decimal point, so 0.05 becomes
                             // Mass5Hundredths.
                             return "Mass" + std::to_string(int(testCase.param * 100)) + "Hundredths";
                         });

TEST(Joint, DestroyingTheAnchorLetsTheBodyFall) {
    World world;
    Rigidbody* body = MakeBody("Crate", {0.0f, 1.0f, 0.0f});
    SceneObject* anchor = Grab(*body, {0.0f, 1.5f, 0.0f});
    Step(world, 100);
    ASSERT_NEAR(body->transform().position().y, 1.0f - 9.81f / kSpring, 0.01f);
    world.Destroy(anchor);
    Step(world, 25);
    // 25 steps ran but 24 steps of gravity are expected, as the joint still acts in the step in
    // which the anchor is destroyed. One step is worth 0.2 m/s, so the tolerance tells the two
    // apart.
    EXPECT_NEAR(body->velocity().y, -24 * 9.81f * 0.02f, 0.05f);
}

}  // namespace
