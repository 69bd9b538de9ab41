/*
 * Checks the station's treatment of a matching pair, a wrong kind, a drop at a bad moment and a
 * seated object that is pulled away. Each test builds its own headless world, takes the pairs from
 * the seeded heap and then drags or places objects at the station's seats. Results are read from
 * the shared state of station and objects: canMatchObjects, objectsCollected and each objectState,
 * with the HUD text and the log as further witnesses. Where the timing matters, frames are run one
 * at a time, because the states of interest pass quickly.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/match/DragRigidbody.h"
#include "game/levels/match/MatchCamera.h"
#include "game/levels/match/MatchObjects.h"
#include "game/levels/match/MatchObjectsHandler.h"
#include "game/levels/match/MatchScene.h"

using game::DragRigidbody;
using match_test::MatchScene;

namespace {

using State = DragRigidbody::objectStates;

// Three kinds and a target of three, which is why the HUD counts from 00/03.
MatchScene ThreePairs(engine::World& world) {
    return MatchScene::Load(world, [](game::MatchObjectsHandler& h) {
        h.objectsAllowed = 3;
        h.objectToCollect = 3;
    });
}

// Follows one pair from the first seat to its disappearance, checking each phase while it lasts.
TEST(MatchStation, APairGlidesMeetsWithASoundAtThreeQuartersShrinksAndEndsInactive) {
    engine::World world(match_test::Options());
    MatchScene scene = ThreePairs(world);
    const auto pair = scene.Pairs().at(0);
    DragRigidbody& a = *pair[0];
    DragRigidbody& b = *pair[1];
    scene.DropOnStation(a);
    EXPECT_EQ(a.objectState, State::Is_Placed);
    EXPECT_NEAR(glm::distance(a.transform().position(), scene.station->object1Pos->transform().position()), 0.0f, 1e-3f);
    EXPECT_TRUE(engine::LogCapture::Contains("First Object  : " + a.gameObject().name));
    EXPECT_EQ(game::CanvasManager::instance->objectMatchTarget_Text->text, "00/03");

    scene.PutInFront(b);
    // Only queued here; the loop below runs the frames, so no phase is missed between the drop and
    // the end.
    scene.input().Drag(scene.ScreenPointOf(b.colliders[0]->bounds().center), scene.Seat(), 0.6f);
    // Frame by frame until the pair is gone: the second object reaches seat 2, then the two
    // meet at the merge point; the sound comes when a quarter of their gap is left.
    const glm::vec3 seat2 = scene.station->object2Pos->transform().position();
    const glm::vec3 merge = scene.station->mergePos->transform().position();
    bool reachedSeat2 = false, heard = false;
    float gapAtSeats = 0.0f;
    // The limit of 400 frames ends the loop if the pair never vanishes; the checks after it then
    // fail.
    for (int frame = 0; frame < 400 && b.gameObject().activeSelf(); ++frame) {
        world.Frame();
        // The flag comes last but is what makes this block run once, even if the object rests on
        // the seat for several frames. The gap measured here is the base for the sound check
        // further down.
        if (!scene.station->canMatchObjects && glm::distance(b.transform().position(), seat2) < 1e-3f && !reachedSeat2) {
            reachedSeat2 = true;
            gapAtSeats = glm::distance(a.transform().position(), b.transform().position());
            EXPECT_EQ(game::CanvasManager::instance->objectMatchTarget_Text->text, "01/03");
            EXPECT_FALSE(a.colliders[0]->enabled()) << "neither can be picked again";
        }
        if (!heard && scene.station->matchedEffect->isPlaying()) {
            heard = true;
            const float gap = glm::distance(a.transform().position(), b.transform().position());
            // For a gap of 1.0 at the seats the sound is due at 0.25, and 0.3 leaves a little
            // tolerance. The check for more than zero shows that it starts before the two touch.
            EXPECT_LT(gap, 0.3f * gapAtSeats);
            EXPECT_GT(gap, 0.0f);
            EXPECT_TRUE(scene.station->matchedEffect1->isPlaying());
        }
        // Whenever the first object is at the merge point its twin must be there too, so neither
        // arrives ahead of the other.
        if (glm::distance(a.transform().position(), merge) < 1e-3f) {
            EXPECT_LT(glm::distance(a.transform().position(), b.transform().position()), 1e-3f);
        }
    }
    EXPECT_TRUE(reachedSeat2);
    EXPECT_TRUE(heard);
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_FALSE(b.gameObject().activeSelf());
    // The objects are switched off and not destroyed, so their final scale can still be read.
    EXPECT_LT(a.transform().localScale().x, 1e-3f) << "swallowed";
    EXPECT_EQ(scene.station->doorAnimator[0]->currentState(), "Open");
    EXPECT_TRUE(scene.station->objectsCollected.empty());
    EXPECT_TRUE(scene.station->canMatchObjects) << "ready for the next first object";
}

// First tests the push by itself, then the same rejection brought about by a player's drag.
TEST(MatchStation, AnotherKindIsThrownBackWithItsOwnMotionCancelledFirst) {
    engine::World world(match_test::Options());
    MatchScene scene = ThreePairs(world);
    const auto pairs = scene.Pairs();
    DragRigidbody& seated = *pairs[0][0];
    DragRigidbody& other = *pairs[1][0];
    scene.DropOnStation(seated);
    scene.PutInFront(other);
    // A kinematic body would not be moved by the velocity and the force given next.
    other.rigidbody->isKinematic = false;
    other.rigidbody->SetVelocity({5.0f, 0.0f, -5.0f});
    // The true asks for the present motion to be cancelled first. With a step of 1/60 s the force
    // adds 150 / 60 = 2.5 times the direction, so 5.0 up and 2.5 along z. Had the old -5 along z
    // been kept, the sum would be -2.5 and the z check would fail.
    other.AddForce({0.0f, 2.0f, 1.0f}, true, 150.0f);
    world.Frame();
    const glm::vec3 v = other.rigidbody->velocity();
    // 150 along (0, 2, 1) for one step of a body of mass 1, less a little gravity; nothing left
    // of the push toward -z and +x it had.
    EXPECT_NEAR(v.x, 0.0f, 0.3f);
    EXPECT_GT(v.y, 4.0f);
    EXPECT_GT(v.z, 1.5f);

    // The push has sent the object off, so it is set down at rest again before the drag.
    scene.PutInFront(other);
    scene.input().Drag(scene.ScreenPointOf(other.colliders[0]->bounds().center), scene.Seat(), 0.6f);
    scene.RunInput();
    EXPECT_TRUE(engine::LogCapture::Contains("Second Object  : " + other.gameObject().name));
    EXPECT_FALSE(other.jointTrans) << "the player loses hold of it";
    EXPECT_EQ(other.objectState, State::Not_Placed);
    EXPECT_TRUE(scene.station->misMatchEffect->isPlaying());
    ASSERT_EQ(scene.station->objectsCollected.size(), 1u);
    EXPECT_EQ(scene.station->objectsCollected[0].get(), &seated) << "the seated object stays";
}

// One pair completes the level while a second kind is still in the heap to serve as newcomers.
TEST(MatchStation, DuringTheSwallowAndAfterTheLastPairEveryDropIsThrownBack) {
    engine::World world(match_test::Options());
    MatchScene scene = MatchScene::Load(world, [](game::MatchObjectsHandler& h) {
        h.objectsAllowed = 2;
        h.objectToCollect = 1;
    });
    const auto pairs = scene.Pairs();
    scene.DropOnStation(*pairs[0][0]);
    // With no time run afterwards, the next checks fall inside the swallow; the default 1.5 s
    // would step over it.
    scene.DropOnStation(*pairs[0][1], 0.0f);
    ASSERT_FALSE(scene.station->canMatchObjects) << "swallowing";
    ASSERT_TRUE(scene.station->isLevelCompleted);
    // Thrown back with (0, 1, 1) × 150 whatever it is; during the swallow and after it.
    for (int drop = 0; drop < 2; ++drop) {
        // The two objects of the second kind take one turn each: the first arrives during the
        // swallow, the second 1.5 s later, when it is over.
        DragRigidbody& newcomer = *pairs[1][size_t(drop)];
        // Placed straight above the seat and not dragged, so the outcome depends on the station
        // alone.
        newcomer.transform().SetPosition(scene.station->object1Pos->transform().position() + glm::vec3(0, 0.3f, 0));
        world.Frame();
        world.Frame();
        EXPECT_GT(newcomer.rigidbody->velocity().y, 1.0f) << drop;
        EXPECT_GT(newcomer.rigidbody->velocity().z, 1.0f) << drop;
        EXPECT_EQ(newcomer.objectState, State::Not_Placed) << drop;
        world.RunSeconds(1.5f);
    }
}

// Covers both sides of the release limit, which is measured along z from the station.
TEST(MatchStation, TheSeatedObjectPulledAwayAlongDepthIsReleasedAndOneLetGoNearbyGlidesBack) {
    engine::World world(match_test::Options());
    MatchScene scene = ThreePairs(world);
    DragRigidbody& seated = *scene.Pairs().at(0).at(0);
    scene.DropOnStation(seated);
    const glm::vec3 seat = scene.station->object1Pos->transform().position();

    // Picked from the seat and let go close by: back into the seat.
    scene.Drag(seated, scene.ScreenPointOf(seat + glm::vec3(0.3f, 0.0f, 0.3f)), 0.4f, 1.0f);
    EXPECT_EQ(seated.objectState, State::Is_Placed);
    EXPECT_NEAR(glm::distance(seated.transform().position(), seat), 0.0f, 1e-3f);

    // Pulled back toward the heap, more than 1.0 along z: free again at the next physics step.
    scene.input().Drag(scene.ScreenPointOf(seated.colliders[0]->bounds().center),
                       scene.ScreenPointOf(seat + glm::vec3(0.0f, 0.0f, 3.5f)), 0.8f);
    bool released = false;
    // Ends at the release or at the end of the drag, whichever is first; the flag tells them apart
    // afterwards.
    while (!scene.input().Idle() && !released) {
        world.Frame();
        released = seated.objectState == State::Not_Placed;
        if (released) {
            EXPECT_GT(std::abs(seated.transform().position().z - scene.station->transform().position().z), 1.0f);
            // The pointer covers about 3.5 units in 0.8 s, roughly 0.07 a frame at 60 frames a
            // second, so 0.3 past the limit allows for only a few frames.
            EXPECT_LT(std::abs(seated.transform().position().z - scene.station->transform().position().z), 1.3f)
                << "released at the first step past the limit";
        }
    }
    EXPECT_TRUE(released);
    EXPECT_TRUE(engine::LogCapture::Contains("Remove Object  : " + seated.gameObject().name));
    EXPECT_TRUE(scene.station->objectsCollected.empty());
}

}  // namespace
