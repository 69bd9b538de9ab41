/*
 * Checks what rays, sphere casts and overlap queries find, and that they see changes to colliders
 * at once. Most tests place unit boxes along one shared ray and compare names, order and
 * distances. Many change a transform, a field or an active flag and query again without a step
 * between, so a shape left at its old place or size would show up as a wrong hit. The world in
 * each test must exist before its objects are made.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestKit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::LayerMask;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::SceneObject;
using engine::World;
using test::MakeBox;
using test::Step;

namespace {

// A unit box centred at z = 5 has its near face at 4.5, which is the distance this ray reports.
const Ray kAlongZ({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});

// Keeps the order of the hits, so comparing the result also checks that they come nearest first.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(h.collider->gameObject().name);
    return names;
}

bool RayHits(const Ray& ray, RaycastHit& hit) {
    return Physics::Raycast(ray, Physics::kInfinity, LayerMask::kDefaultRaycastLayers, hit);
}

// `change` is applied to the middle box after the boxes are placed and before the cast, so each
// case differs from the plain one by a single edit.
struct SweepCase {
    const char* name;
    std::function<void(SceneObject& middle)> change;
    int layerMask;
    std::vector<std::string> expected;
};

class SphereCastThroughThreeBoxes : public testing::TestWithParam<SweepCase> {};

TEST_P(SphereCastThroughThreeBoxes, ReturnsWhatItMayHitNearestFirst) {
    World world;
    // Created out of order, so that a result in creation order would fail. The sideways offsets
    // still leave each of the three boxes on the ray, while "Aside" begins at x = 2.5, far beyond
    // the 0.2 radius.
    MakeBox("Far", {0.0f, 0.0f, 15.0f});
    MakeBox("Near", {0.1f, 0.0f, 5.0f});
    SceneObject* middle = MakeBox("Middle", {-0.2f, 0.0f, 10.0f});
    MakeBox("Aside", {3.0f, 0.0f, 10.0f});
    GetParam().change(*middle);
    EXPECT_EQ(Names(Physics::SphereCastAll(kAlongZ, 0.2f, Physics::kInfinity, GetParam().layerMask)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, SphereCastThroughThreeBoxes,
    testing::Values(SweepCase{"AllThree", [](SceneObject&) {}, LayerMask::kDefaultRaycastLayers,
                              {"Near", "Middle", "Far"}},
                    SweepCase{"DisabledColliderIsSkipped",
                              [](SceneObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(false); },
                              LayerMask::kDefaultRaycastLayers, {"Near", "Far"}},
                    SweepCase{"IgnoreRaycastLayerIsSkipped",
                              [](SceneObject& o) { o.layer = LayerMask::kIgnoreRaycast; },
                              LayerMask::kDefaultRaycastLayers, {"Near", "Far"}},
                    SweepCase{"MaskSelectsOneLayer",
                              [](SceneObject& o) { o.layer = LayerMask::NameToLayer("Interactive"); },
                              LayerMask::GetMask({"Interactive"}), {"Middle"}}),
    [](const testing::TestParamInfo<SweepCase>& testCase) { return testCase.param.name; });

TEST(Physics, SphereCastHitsTellWhereTheSphereTouchedAndReachOnlyMaxDistance) {
    World world;
    MakeBox("Near", {0.0f, 0.0f, 5.0f});
    MakeBox("Far", {0.0f, 0.0f, 15.0f});
    const std::vector<RaycastHit> hits = Physics::SphereCastAll(kAlongZ, 0.2f, 10.0f);
    ASSERT_EQ(Names(hits), std::vector<std::string>{"Near"});
    // The distance is how far the sphere's centre travels, 4.3, while the touched point lies on
    // the box's face at 4.5.
    EXPECT_NEAR(hits[0].distance, 5.0f - 0.5f - 0.2f, 1e-3f);
    EXPECT_NEAR(hits[0].point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hits[0].rigidbody, nullptr);
    // 4.0 falls short of the 4.3 the sphere needs to reach the near box.
    EXPECT_TRUE(Physics::SphereCastAll(kAlongZ, 0.2f, 4.0f).empty());
}

TEST(Physics, SphereCastStartingInsideAColliderReportsItFirst) {
    World world;
    MakeBox("Around", {0.0f, 0.0f, 0.0f}, glm::vec3(2.0f));
    MakeBox("Ahead", {0.0f, 0.0f, 5.0f});
    // The box spans z = -1 to 1, so the cast starts inside it at 0.9.
    const std::vector<RaycastHit> hits = Physics::SphereCastAll(Ray({0.0f, 0.0f, 0.9f}, {0.0f, 0.0f, 1.0f}), 0.2f);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"Around", "Ahead"}));
    EXPECT_EQ(hits[0].distance, 0.0f);
    // With no surface touched on the way, the normal is simply the reverse of the cast direction.
    EXPECT_EQ(hits[0].normal, glm::vec3(0.0f, 0.0f, -1.0f));
}

TEST(Physics, ThinSphereCastFindsASmallObjectARayMisses) {
    World world;
    MakeBox("Pin", {0.15f, 0.05f, 6.0f}, glm::vec3(0.1f));
    RaycastHit hit;
    // The pin begins at x = 0.1, so the ray along x = 0 passes beside it while a sphere of radius
    // 0.2 reaches it.
    EXPECT_FALSE(RayHits(kAlongZ, hit));
    EXPECT_EQ(Names(Physics::SphereCastAll(kAlongZ, 0.2f)), std::vector<std::string>{"Pin"});
}

TEST(Physics, RaycastReportsTheNearestHitAndItsBody) {
    World world;
    MakeBox("Wall", {0.0f, 0.0f, 9.0f}, {4.0f, 4.0f, 1.0f});
    engine::Rigidbody* crate = test::MakeBody("Crate", {0.0f, 0.0f, 4.0f});
    crate->isKinematic = true;
    RaycastHit hit;
    // The direction has length 2 on purpose: distances must come out in world units, 3.5 and not
    // 1.75.
    const Ray offCentre({0.2f, 0.1f, 0.0f}, {0.0f, 0.0f, 2.0f});
    ASSERT_TRUE(Physics::Raycast(offCentre, 100.0f, LayerMask::kDefaultRaycastLayers, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Crate");
    EXPECT_EQ(hit.rigidbody, crate);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(glm::length(hit.point - glm::vec3(0.2f, 0.1f, 3.5f)), 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(kAlongZ, 3.0f, LayerMask::kDefaultRaycastLayers, hit)) << "beyond maxDistance";
}

TEST(Physics, TeleportedStaticColliderIsHitAtItsNewPlaceWithoutAStep) {
    World world;
    SceneObject* box = MakeBox("Box", {0.0f, 0.0f, 5.0f});
    RaycastHit hit;
    ASSERT_TRUE(RayHits(kAlongZ, hit));
    box->transform().SetPosition({10.0f, 0.0f, 8.0f});
    // No step has run since the move, so the query itself has to work from the current transform.
    EXPECT_FALSE(RayHits(kAlongZ, hit));
    ASSERT_TRUE(RayHits(Ray({10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}), hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);
    box->transform().SetLocalScale(glm::vec3(4.0f));
    ASSERT_TRUE(RayHits(Ray({10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}), hit));
    // Scaled by 4, the half depth grows from 0.5 to 2, and 8 - 2 = 6.
    EXPECT_NEAR(hit.distance, 6.0f, 1e-4f) << "a scale change reaches the shape too";
}

struct MoveCase {
    const char* name;
    // Moves the box (a child of "Holder" at the origin) from z = 5 to x = 10, z = 5.
    std::function<void(SceneObject& box, SceneObject& holder)> move;
};

class ColliderMovedAnyWay : public testing::TestWithParam<MoveCase> {};

TEST_P(ColliderMovedAnyWay, IsHitAtItsNewPlaceByTheNextQuery) {
    World world;
    SceneObject* holder = engine::CreateObject("Holder");
    SceneObject* box = MakeBox("Box", {0.0f, 0.0f, 5.0f});
    box->transform().SetParent(&holder->transform());
    RaycastHit hit;
    // This query and the step below put the collider to use at its old place first, so a pose kept
    // from then would be noticed after the move.
    ASSERT_TRUE(RayHits(kAlongZ, hit));
    Step(world, 1);
    GetParam().move(*box, *holder);
    EXPECT_FALSE(RayHits(kAlongZ, hit));
    ASSERT_TRUE(RayHits(Ray({10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    Step(world, 1);
    // The step must not put the old pose back.
    EXPECT_FALSE(RayHits(kAlongZ, hit)) << "and stays there through a step";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ColliderMovedAnyWay,
    testing::Values(
        MoveCase{"ItsOwnPosition", [](SceneObject& box, SceneObject&) { box.transform().SetPosition({10.0f, 0.0f, 5.0f}); }},
        MoveCase{"ItsParent", [](SceneObject&, SceneObject& holder) { holder.transform().SetPosition({10.0f, 0.0f, 0.0f}); }},
        MoveCase{"ItsGrandparent",
                 [](SceneObject&, SceneObject& holder) {
                     SceneObject* top = engine::CreateObject("Top");
                     // "Top" is still at the origin here, so the new parent changes nothing until
                     // it is moved, and the move has to reach the box through two levels.
                     holder.transform().SetParent(&top->transform());
                     top->transform().SetPosition({10.0f, 0.0f, 0.0f});
                 }},
        MoveCase{"ANewParentKeepingItsLocalPose",
                 [](SceneObject& box, SceneObject&) {
                     SceneObject* other = engine::CreateObject("Other");
                     other->transform().SetPosition({10.0f, 0.0f, 0.0f});
                     // False keeps the local pose (0, 0, 5), which under a parent at x = 10 is the
                     // wanted place. Keeping the world pose would leave the box where it was.
                     box.transform().SetParent(&other->transform(), false);
                 }},
        MoveCase{"ItsKinematicBody",
                 [](SceneObject& box, SceneObject&) {
                     // Kinematic, so that gravity does not pull the box off the ray during the
                     // step that follows.
                     box.AddComponent<engine::Rigidbody>()->isKinematic = true;
                     box.transform().SetPosition({10.0f, 0.0f, 5.0f});
                 }},
        MoveCase{"ItsKinematicBodysParent",
                 [](SceneObject& box, SceneObject& holder) {
                     box.AddComponent<engine::Rigidbody>()->isKinematic = true;
                     holder.transform().SetPosition({10.0f, 0.0f, 0.0f});
                 }},
        MoveCase{"WhileSwitchedOff",
                 [](SceneObject& box, SceneObject&) {
                     box.SetActive(false);
                     // Moved while inactive, so the right place has to be taken from the transform
                     // on activation.
                     box.transform().SetPosition({10.0f, 0.0f, 5.0f});
                     box.SetActive(true);
                 }},
        MoveCase{"AfterAnotherColliderOnItWent",
                 [](SceneObject& box, SceneObject&) {
                     auto* second = box.AddComponent<BoxCollider>();
                     engine::Destroy(second);
                     // Runs a frame so that the destroyed collider is really gone before the move.
                     // The one that remains must still follow the transform.
                     engine::World::Current().Frame(engine::Time::fixedDeltaTime);
                     box.transform().SetPosition({10.0f, 0.0f, 5.0f});
                 }}),
    [](const testing::TestParamInfo<MoveCase>& testCase) { return testCase.param.name; });

TEST(Physics, BoundsAndQueriesFollowARadiusChangeAtOnce) {
    World world;
    SceneObject* o = engine::CreateObject("Stick");
    o->transform().SetPosition({0.0f, 1.0f, 5.0f});
    auto* capsule = o->AddComponent<CapsuleCollider>();
    capsule->radius = 0.1f;
    capsule->height = 2.0f;
    EXPECT_NEAR(capsule->bounds().size().x, 0.2f, 1e-5f);
    // The ray runs 0.3 beside the axis: outside the first radius of 0.1, inside the later one of
    // 0.4.
    const Ray beside({0.3f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    RaycastHit hit;
    EXPECT_FALSE(RayHits(beside, hit));
    capsule->radius += 0.3f;
    const engine::Bounds b = capsule->bounds();
    EXPECT_NEAR(b.size().x, 0.8f, 1e-5f);
    // The height includes the round ends, so a larger radius leaves it at 2.
    EXPECT_NEAR(b.size().y, 2.0f, 1e-5f);
    EXPECT_NEAR(b.min().z, 4.6f, 1e-5f);
    EXPECT_NEAR(b.max().y, 2.0f, 1e-5f);
    EXPECT_TRUE(RayHits(beside, hit));
    capsule->direction = 0;  // lying along x now
    // Turning the axis swaps the extents: the height of 2 now lies along x and twice the radius,
    // 0.8, along y.
    EXPECT_NEAR(capsule->bounds().size().x, 2.0f, 1e-5f);
    EXPECT_NEAR(capsule->bounds().size().y, 0.8f, 1e-5f);
}

TEST(Physics, BoxBoundsCoverTheRotatedScaledBox) {
    World world;
    SceneObject* o = MakeBox("Box", {1.0f, 2.0f, 3.0f}, {2.0f, 1.0f, 1.0f});
    o->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    o->transform().SetLocalScale({1.0f, 1.0f, 3.0f});
    o->GetComponent<BoxCollider>()->center = {0.0f, 0.5f, 0.0f};
    const engine::Bounds b = o->GetComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(glm::length(b.center - glm::vec3(1.0f, 2.5f, 3.0f)), 0.0f, 1e-5f);
    // Scaling makes the size (2, 1, 3), and the quarter turn about y then swaps x and z.
    EXPECT_NEAR(glm::length(b.size() - glm::vec3(3.0f, 1.0f, 2.0f)), 0.0f, 1e-5f);
}

TEST(Physics, DeactivatedObjectIsNotHitAndComesBackWhereItsTransformIs) {
    World world;
    SceneObject* box = MakeBox("Box", {0.0f, 0.0f, 5.0f});
    box->SetActive(false);
    RaycastHit hit;
    EXPECT_FALSE(RayHits(kAlongZ, hit));
    EXPECT_TRUE(Physics::OverlapSphere({0.0f, 0.0f, 5.0f}, 1.0f).empty());
    box->transform().SetPosition({0.0f, 0.0f, 7.0f});
    // Steps while inactive must neither bring the collider back nor tie it to the old position.
    Step(world, 2);
    box->SetActive(true);
    ASSERT_TRUE(RayHits(kAlongZ, hit));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
}

TEST(Physics, TriggersAreHitUnlessQueriesAreToldOtherwise) {
    World world;
    SceneObject* zone = MakeBox("Zone", {0.0f, 0.0f, 5.0f});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    MakeBox("Wall", {0.0f, 0.0f, 9.0f});
    RaycastHit hit;
    // The trigger stands in front of the wall, so the nearest hit tells whether triggers were
    // considered.
    ASSERT_TRUE(RayHits(kAlongZ, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Zone");
    Physics::queriesHitTriggers = false;
    ASSERT_TRUE(RayHits(kAlongZ, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Wall");
    EXPECT_EQ(Names(Physics::SphereCastAll(kAlongZ, 0.2f)), std::vector<std::string>{"Wall"});
    // The argument of the single query wins over the global setting, which is still false here.
    ASSERT_TRUE(Physics::Raycast(kAlongZ, 100.0f, LayerMask::kDefaultRaycastLayers, hit,
                                 engine::QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject().name, "Zone") << "a query can ask for triggers";
}

TEST(Physics, OverlapSphereFindsEveryColliderItTouches) {
    World world;
    MakeBox("Inside", {0.0f, 0.0f, 0.0f}, glm::vec3(0.2f));
    MakeBox("Touching", {1.4f, 0.0f, 0.0f});   // near face at 0.9, inside the radius
    MakeBox("Outside", {0.0f, 1.6f, 0.0f});    // near face at 1.1
    // The zone encloses the whole sphere, so their surfaces never meet; being inside counts as an
    // overlap too.
    SceneObject* zone = MakeBox("Zone", {0.0f, 0.0f, 0.0f}, glm::vec3(10.0f));  // around it all
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    // The body's top face is at -0.7, within the radius of 1.
    test::MakeBody("Body", {0.0f, -1.2f, 0.0f})->useGravity = false;
    std::vector<std::string> names;
    for (engine::Collider* c : Physics::OverlapSphere(glm::vec3(0.0f), 1.0f)) names.push_back(c->gameObject().name);
    // Sorted so that the check does not depend on the order in which the query returns colliders.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Body", "Inside", "Touching", "Zone"}));
}

}  // namespace
