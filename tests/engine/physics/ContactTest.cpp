/*
 * Drops and pushes boxes through triggers and onto solid colliders, then compares the callbacks
 * recorded by probes on either side. The event lists are compared whole, so a repeated, missing or
 * misordered callback fails a test. Time advances only through Step, at 0.02 s a step, which makes
 * the heights and speeds below predictable. Several tests change a collider between steps and
 * expect the simulation to pick that up.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTestKit.h"
#include "engine/scene/World.h"

using engine::BoxCollider;
using engine::Rigidbody;
using engine::SceneObject;
using engine::World;
using test::ContactProbe;
using test::MakeBody;
using test::MakeBox;
using test::MakeFloor;
using test::Step;
using Events = std::vector<std::string>;

namespace {

TEST(Contacts, BodyEnteringATriggerRaisesOneEnterOnEachSideAndAnExitWhenLeaving) {
    World world;
    MakeFloor();
    // The zone spans y = 0 to 2, and a unit box at rest on the floor has its centre at 0.5, so the
    // body ends up wholly inside.
    SceneObject* zone = MakeBox("Zone", {0.0f, 1.0f, 0.0f}, {3.0f, 2.0f, 3.0f});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* zoneProbe = zone->AddComponent<ContactProbe>();
    Rigidbody* body = MakeBody("Body", {0.0f, 6.0f, 0.0f});
    auto* bodyProbe = body->gameObject().AddComponent<ContactProbe>();

    Step(world, 100);
    EXPECT_EQ(zoneProbe->events, Events{"enter Body"});
    EXPECT_EQ(bodyProbe->events, (Events{"enter Zone", "hit Floor"})) << "it falls through the trigger onto the floor";
    Step(world, 200);  // resting inside, asleep at last
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(zoneProbe->events, Events{"enter Body"}) << "no repeated enters while inside";

    // x = 10 is outside the zone, which ends at 1.5, but still above the floor, which reaches 20.
    // The body was asleep, so the move itself has to bring about the exit, without a second floor
    // hit.
    body->transform().SetPosition({10.0f, 0.5f, 0.0f});
    Step(world, 1);
    EXPECT_EQ(zoneProbe->events, (Events{"enter Body", "exit Body"}));
    EXPECT_EQ(bodyProbe->events, (Events{"enter Zone", "hit Floor", "exit Zone"}));
}

TEST(Contacts, TriggerOnABodyReportsStaticCollidersItSweepsThrough) {
    World world;
    SceneObject* post = MakeBox("Post", {0.0f, 0.0f, 0.0f});
    auto* postProbe = post->AddComponent<ContactProbe>();
    Rigidbody* ghost = MakeBody("Ghost", {-3.0f, 0.0f, 0.0f});
    ghost->gameObject().GetComponent<BoxCollider>()->isTrigger = true;
    ghost->useGravity = false;
    ghost->SetVelocity({5.0f, 0.0f, 0.0f});
    // 60 steps are 1.2 s, so at 5 m/s the ghost covers 6 m, from x = -3 to about 3. It overlaps
    // the post while its centre is between -1 and 1.
    Step(world, 60);
    EXPECT_EQ(postProbe->events, (Events{"enter Ghost", "exit Ghost"}));
    EXPECT_GT(ghost->transform().position().x, 2.0f) << "a trigger passes through";
}

TEST(Contacts, TriggerTurnedSolidStopsAFallingBody) {
    World world;
    SceneObject* slab = MakeBox("Slab", {0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 4.0f});
    auto* slabCollider = slab->GetComponent<BoxCollider>();
    slabCollider->isTrigger = true;
    Rigidbody* body = MakeBody("Body", {0.0f, 5.0f, 0.0f});
    Step(world, 25);
    // After 0.5 s the body has dropped about 1.3 m, to 3.7. The flag must change before it touches
    // the slab, or the test would start from an overlap.
    ASSERT_GT(body->transform().position().y, 2.0f);
    slabCollider->isTrigger = false;
    Step(world, 150);
    // The slab's top is at 0.5 and the body's half height adds another 0.5.
    EXPECT_NEAR(body->transform().position().y, 1.0f, 0.01f);
    EXPECT_LT(glm::length(body->velocity()), 0.01f);
}

TEST(Contacts, CollisionEnterComesOnceOnBothSidesWithTheImpactVelocity) {
    World world;
    auto* floorProbe = MakeFloor()->AddComponent<ContactProbe>();
    Rigidbody* ball = MakeBody("Ball", {0.0f, 2.5f, 0.0f});
    // MakeBody comes with a box; switching it off leaves the sphere as the only shape that can hit
    // the floor.
    ball->gameObject().GetComponent<BoxCollider>()->SetEnabled(false);
    auto* capsule = ball->gameObject().AddComponent<engine::CapsuleCollider>();
    capsule->height = 1.0f;  // a sphere of radius 0.5
    auto* ballProbe = ball->gameObject().AddComponent<ContactProbe>();
    Step(world, 200);
    EXPECT_EQ(floorProbe->events, Events{"hit Ball"});
    EXPECT_EQ(ballProbe->events, Events{"hit Floor"});
    // Free fall of 2 m: about sqrt(2 g h) = 6.3 m/s at impact.
    EXPECT_NEAR(ballProbe->lastRelativeVelocity.y, 6.3f, 0.3f) << "the floor comes up at the ball";
    // Each side gets the velocity of the other relative to itself, so the signs are opposite. The
    // tolerance covers the 0.2 m/s that gravity adds in one step.
    EXPECT_NEAR(floorProbe->lastRelativeVelocity.y, -6.3f, 0.3f);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.01f);
}

TEST(Contacts, DisabledColliderLeavesQuietlyAndEntersAgainWhenEnabled) {
    World world;
    SceneObject* zone = MakeBox("Zone", {0.0f, 0.0f, 0.0f}, glm::vec3(4.0f));
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* zoneProbe = zone->AddComponent<ContactProbe>();
    Rigidbody* body = MakeBody("Body", {0.0f, 0.0f, 0.0f});
    body->useGravity = false;
    // The two overlap from the start, so this first enter comes from the overlap and not from
    // crossing a face.
    Step(world, 2);
    body->gameObject().GetComponent<BoxCollider>()->SetEnabled(false);
    Step(world, 2);
    body->gameObject().GetComponent<BoxCollider>()->SetEnabled(true);
    Step(world, 2);
    // Switching the collider off raises no exit, yet it forgets the pair, so switching it on
    // counts as a new enter.
    EXPECT_EQ(zoneProbe->events, (Events{"enter Body", "enter Body"}));
}

TEST(Contacts, BodyWhoseCollidersTurnToTriggersPassesThroughAndLandsWhenSolidAgain) {
    World world;
    MakeFloor();
    MakeBox("Shelf", {0.0f, 2.0f, 0.0f}, {3.0f, 0.2f, 3.0f});
    Rigidbody* body = MakeBody("Crate", {0.0f, 2.6f, 0.0f});
    // The capsule reaches down to -0.5 just like the box, so both shapes rest on the shelf and
    // either one left solid would hold the body up.
    auto* second = body->gameObject().AddComponent<engine::CapsuleCollider>();
    second->radius = 0.3f;
    second->height = 1.0f;
    Step(world, 100);
    ASSERT_NEAR(body->transform().position().y, 2.6f, 0.01f) << "resting on the shelf";
    for (engine::Collider* c : body->gameObject().GetComponents<engine::Collider>()) c->isTrigger = true;
    // 30 steps drop the body about 1.8 m, to near 0.8. It is then below the shelf and not yet at
    // the floor, so it turns solid again without touching either.
    Step(world, 30);
    EXPECT_LT(body->transform().position().y, 1.5f) << "fell through the shelf";
    for (engine::Collider* c : body->gameObject().GetComponents<engine::Collider>()) c->isTrigger = false;
    Step(world, 100);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.01f);
}

TEST(Contacts, SleepingBodyFallsWhenWhatItRestsOnIsSwitchedOff) {
    World world;
    MakeFloor();
    SceneObject* shelf = MakeBox("Shelf", {0.0f, 2.0f, 0.0f}, {3.0f, 0.2f, 3.0f});
    Rigidbody* body = MakeBody("Crate", {0.0f, 2.6f, 0.0f});
    Step(world, 200);
    // Sleep is a precondition here: a sleeping body is not simulated, so losing its support has to
    // wake it or it would hang in the air.
    ASSERT_TRUE(body->IsSleeping());
    shelf->GetComponent<BoxCollider>()->SetEnabled(false);
    Step(world, 100);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.01f);
}

}  // namespace
