/*
 * Measures how soon a crowded heap comes to rest and whether it stays at rest. The level supplies
 * 18 objects, copies fill the heap up to 24, and the world then runs in short steps while the
 * awake bodies are counted.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "game/levels/match/DragRigidbody.h"
#include "game/levels/match/MatchObjectsHandler.h"
#include "game/levels/match/MatchScene.h"

using match_test::MatchScene;

namespace {

int Awake(const std::vector<game::DragRigidbody*>& objects) {
    int awake = 0;
    for (game::DragRigidbody* d : objects) awake += !d->rigidbody->IsSleeping();
    return awake;
}

TEST(MatchHeap, TwentyFourObjectsTumbleDownAndFallAsleepWithinAboutThreeSeconds) {
    engine::World world(match_test::Options());
    MatchScene scene = MatchScene::Load(world, [](game::MatchObjectsHandler& h) { h.objectsAllowed = 9; });
    std::vector<game::DragRigidbody*> heap = scene.Objects();
    // Six more, dropped from the scatter box as the level's own are.
    for (size_t k = 0; heap.size() < 24; ++k) {
        // Copies the first six objects in turn, since k starts at 0 and the heap grows from 18.
        engine::SceneObject* copy = world.Instantiate(heap[k]->gameObject(), heap[k]->transform().parent());
        scene.handler->RandomlyPositionObjects(copy);
        heap.push_back(copy->GetComponent<game::DragRigidbody>());
    }
    ASSERT_EQ(heap.size(), 24u);
    float settled = 0.0f;
    // The 6 second cap ends the loop even if a body never sleeps, and the limit below then fails.
    for (; settled < 6.0f && Awake(heap) > 0; settled += 0.1f) world.RunSeconds(0.1f);
    EXPECT_LE(settled, 3.5f) << Awake(heap) << " still awake";
    for (game::DragRigidbody* d : heap) EXPECT_LT(d->transform().position().y, 1.2f) << "on the floor or the heap";
    // Sleep must last: a body still jittering would wake again within these five seconds.
    world.RunSeconds(5.0f);
    EXPECT_EQ(Awake(heap), 0) << "asleep until touched";
}

}  // namespace
