/*
 * Plays sort levels headless, from the way boxes are given kinds to the win and its rewards.
 * SortScene loads the seeded room and drops objects into boxes; each box counts what it takes, and
 * the handler counts full boxes and starts a new cycle once all are full. The tests read these
 * counters, the objects' components and the static game state, and run time in small steps to
 * catch lids, glides and panels at their moment. Saved values that a level depends on are written
 * before the scene is loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameHandler.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/match/DragRigidbody.h"
#include "game/levels/match/MatchCamera.h"
#include "game/levels/match/MatchScene.h"
#include "game/levels/sort/SortObjectsHandler.h"
#include "game/levels/sort/SortedObjectContainer.h"

using game::CanvasManager;
using game::DragRigidbody;
using game::GameHandler;
using game::GameState;
using game::SortedObjectContainer;

namespace {

// Adds the sort handler and the filling of boxes to the shared drag helpers. It keeps plain
// pointers into the world, so it must not be used after that world or its scene is gone.
struct SortScene : match_test::DragRoom {
    game::SortObjectsHandler* handler = nullptr;

    // Unlike a match room there is no call to start play, since the room does so by itself. The
    // extra second lets the heap come to rest before anything is picked.
    static SortScene Load(engine::World& world, unsigned seed = match_test::kSeed) {
        SortScene scene{{world}};
        engine::Random::SeedSession(seed);
        world.Scenes().LoadNow(test::SceneIndex(world, "scenes/sort1.json"));
        world.Frame();
        scene.handler = world.FindObjectOfType<game::SortObjectsHandler>();
        world.RunSeconds(1.0f);
        return scene;
    }
    std::vector<SortedObjectContainer*> Open() const {
        std::vector<SortedObjectContainer*> open;
        // Skips boxes that were given no kind as well as full ones; a box leaves this list as soon
        // as its last place is taken.
        for (SortedObjectContainer* c : handler->objectContainers)
            if (c->isInitialized && c->objectCapacityUsed < c->objectCapacity) open.push_back(c);
        return open;
    }
    /// An object of `name` still in the heap, not taken by a container.
    DragRigidbody* Loose(const std::string& name) const {
        // Returns on the first pass, so this is the first match in scene order, or null when none
        // is left.
        for (DragRigidbody* d : ObjectsNamed(name)) return d;
        return nullptr;
    }
    /// Fills every open box with loose objects of its kind, cycle after cycle, until the heap has
    /// nothing left to sort; returns at that moment.
    void SortEverything() const {
        // The log line ends the loop in the normal case; the 60 cycles are only a bound for a room
        // that never finishes.
        for (int cycle = 0; cycle < 60 && !engine::LogCapture::Contains("Nothing left to sort"); ++cycle) {
            for (SortedObjectContainer* box : Open())
                while (box->objectCapacityUsed < box->objectCapacity) {
                    DragRigidbody* next = Loose(box->containerObjectName);
                    // A fatal assertion leaves just this function, not the test that called it, so
                    // callers check the outcome again for themselves.
                    ASSERT_NE(next, nullptr) << box->containerObjectName;
                    // The inner loop moves on only because each accepted drop raises
                    // objectCapacityUsed before DropInto returns.
                    DropInto(*next, *box);
                }
            // The handler sets containerFilled back to zero for a new cycle. Waiting for that, at
            // most 120 frames, keeps the next round from seeing the old, full boxes.
            for (int frame = 0; frame < 120 && handler->containerFilled > 0; ++frame) world.Frame();
        }
        ASSERT_TRUE(engine::LogCapture::Contains("Nothing left to sort"));
    }
    /// `object` let fall into `box` from above it.
    void DropInto(DragRigidbody& object, const SortedObjectContainer& box) const {
        object.transform().SetPosition(box.transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
        // Any earlier speed is cleared so that the object falls straight down instead of drifting
        // past the opening.
        object.rigidbody->SetVelocity(glm::vec3(0.0f));
        world.Frame();
        world.Frame();
    }
};

// Repeats the checks for three seeds, each in a new world, as the kinds and counts depend on the
// draws.
TEST(SortLevel, TheContainersTakeDistinctKindsWithACapacityTheHeapCanFill) {
    for (unsigned seed : {1u, 2u, 3u}) {
        engine::World world(match_test::Options());
        SortScene scene = SortScene::Load(world, seed);
        EXPECT_TRUE(scene.pointer()->isCamActive) << "dragging from the first frame";
        const int kinds = int(scene.handler->activeObjects.size());
        EXPECT_GE(kinds, 3);
        EXPECT_LE(kinds, 4);
        std::set<std::string> names;
        // Only the first containerInitialized boxes have a kind, so the others are not looked at.
        for (int a = 0; a < scene.handler->containerInitialized; ++a) {
            SortedObjectContainer* box = scene.handler->objectContainers[size_t(a)];
            // A set drops repeats, so its final size equals the number of boxes only if no two
            // share a kind.
            names.insert(box->containerObjectName);
            EXPECT_EQ(box->nameText->text, box->containerObjectName);
            const int inHeap = int(scene.ObjectsNamed(box->containerObjectName).size());
            EXPECT_GE(inHeap, 2);
            EXPECT_LE(inHeap, 10);
            EXPECT_GE(box->objectCapacity, 1);
            // Strictly fewer than the heap holds: with 2 of a kind the capacity can only be 1, and
            // one object is always left over.
            EXPECT_LT(box->objectCapacity, inHeap);
            EXPECT_FALSE(box->ContainerLid->activeSelf());
        }
        EXPECT_EQ(int(names.size()), scene.handler->containerInitialized);
        EXPECT_EQ(scene.handler->containerInitialized, std::min(4, kinds));
    }
}

// Tries a wrong object by placing it and a right one by dragging it, both on the same box.
TEST(SortLevel, ADraggedObjectOfTheKindDropsInAndShrinksAnotherIsThrownBack) {
    engine::World world(match_test::Options());
    SortScene scene = SortScene::Load(world);
    // The roomiest box: the one object dropped in does not fill it.
    std::vector<SortedObjectContainer*> open = scene.Open();
    // Compares by capacity; among equals, max_element gives the first.
    SortedObjectContainer* box = *std::max_element(open.begin(), open.end(), [](auto* x, auto* y) {
        return x->objectCapacity < y->objectCapacity;
    });
    ASSERT_GE(box->objectCapacity, 2);
    DragRigidbody* right = scene.Loose(box->containerObjectName);
    DragRigidbody* wrong = nullptr;
    // Any object of another kind will do; without a break the last one found is kept.
    for (DragRigidbody* d : scene.Objects())
        if (d->gameObject().name != box->containerObjectName) wrong = d;
    ASSERT_TRUE(right && wrong);

    scene.DropInto(*wrong, *box);
    EXPECT_TRUE(box->misMatchEffect->isPlaying());
    EXPECT_EQ(box->objectCapacityUsed, 0);
    EXPECT_TRUE(wrong->gameObject().GetComponent<DragRigidbody>()) << "still the player's to pick";
    EXPECT_GT(wrong->rigidbody->velocity().z, 1.0f) << "pushed back out";
    // Gives the rejected object time to leave the opening, so that it cannot disturb the drag that
    // follows.
    world.RunSeconds(2.0f);

    // Holds on to the scene object because the box removes its DragRigidbody when it takes it; the
    // pointer to that component must not be used after that.
    engine::SceneObject& taken = right->gameObject();
    const glm::vec3 scale = taken.transform().localScale();
    // Set down at the box's own x, so the drag runs straight toward it.
    scene.PutInFront(*right, box->transform().position().x);
    scene.input().Drag(scene.ScreenPointOf(right->colliders[0]->bounds().center),
                       scene.ScreenPointOf(box->transform().position() + glm::vec3(0, 0.5f, 0)), 0.6f);
    for (int frame = 0; frame < 60 && box->objectCapacityUsed == 0; ++frame) world.Frame();
    EXPECT_EQ(box->objectCapacityUsed, 1);
    EXPECT_EQ(taken.GetComponent<DragRigidbody>(), nullptr) << "it can no longer be picked";
    EXPECT_EQ(taken.layer, 0);
    // A quarter of a second to glide over the box's middle at its own height, then it falls in.
    auto* body = taken.GetComponent<engine::Rigidbody>();
    float glide = 0.0f;
    // Counts frames of 1/60 s for as long as the body is kinematic. A glide of 0.25 s is 15
    // frames, and the tolerance of 0.04 allows about two frames either way.
    for (; glide < 1.0f && body->isKinematic; glide += 1.0f / 60.0f) world.Frame();
    EXPECT_NEAR(glide, 0.25f, 0.04f);
    EXPECT_NEAR(taken.transform().position().x, box->requiredPos.x, 1e-3f);
    EXPECT_NEAR(taken.transform().position().z, box->requiredPos.z, 1e-3f);
    world.RunSeconds(0.6f);
    // The object ends at two thirds of its size: a scale of 0.3 becomes 0.2.
    EXPECT_NEAR(taken.transform().localScale().x, scale.x / 1.5f, 1e-3f);
}

// Fills the boxes one after another and checks each one's closing, then the start of the following
// cycle.
TEST(SortLevel, AFullBoxClosesItsLidClearsItsObjectsAndTheNextCycleStartsWhenAllAreFull) {
    engine::World world(match_test::Options());
    SortScene scene = SortScene::Load(world);
    // Copied before the first drop, because Open would leave out each box as it fills.
    const std::vector<SortedObjectContainer*> boxes = scene.Open();
    ASSERT_EQ(int(boxes.size()), scene.handler->containerInitialized);
    for (size_t b = 0; b < boxes.size(); ++b) {
        SortedObjectContainer* box = boxes[b];
        // These references turn false once their object is destroyed, which is how the clearing is
        // seen without touching a dead object.
        std::vector<engine::Ref<engine::SceneObject>> taken;
        while (box->objectCapacityUsed < box->objectCapacity) {
            DragRigidbody* next = scene.Loose(box->containerObjectName);
            ASSERT_NE(next, nullptr);
            // Recorded before the drop, while the component still leads to its object.
            taken.emplace_back(&next->gameObject());
            scene.DropInto(*next, *box);
        }
        // Full: one more of its kind is thrown back.
        if (DragRigidbody* extra = scene.Loose(box->containerObjectName)) {
            scene.DropInto(*extra, *box);
            EXPECT_TRUE(extra->gameObject().GetComponent<DragRigidbody>());
        }
        EXPECT_FALSE(box->ContainerLid->activeSelf());
        // The checks come 0.2 s and then 0.9 s after the box filled: the first finds the lid shown
        // and the last object still there, the second finds them all gone.
        world.RunSeconds(0.2f);
        EXPECT_TRUE(box->ContainerLid->activeSelf()) << "the lid shows 0.2 s after the box filled";
        EXPECT_TRUE(taken.back()) << "still dropping in";
        world.RunSeconds(0.7f);
        for (const auto& object : taken) EXPECT_FALSE(object) << "cleared when the last drop ended";
        // The last box is left out, since filling it is what brings the message about.
        if (b + 1 < boxes.size()) {
            EXPECT_FALSE(engine::LogCapture::Contains("All Containers Filled"));
        }
    }
    EXPECT_EQ(engine::LogCapture::Count("All Containers Filled"), 1u);
    // Leaves half a second for the handler to empty the boxes and give them kinds again.
    world.RunSeconds(0.5f);
    for (int a = 0; a < scene.handler->containerInitialized; ++a) {
        SortedObjectContainer* box = scene.handler->objectContainers[size_t(a)];
        EXPECT_EQ(box->objectCapacityUsed, 0) << "a new cycle starts from empty boxes";
        EXPECT_FALSE(box->ContainerLid->activeSelf());
        // The new capacity obeys the same rule as the first one, measured against what is left in
        // the heap now.
        EXPECT_LT(box->objectCapacity, int(scene.ObjectsNamed(box->containerObjectName).size()) + 0);
    }
    EXPECT_EQ(scene.handler->containerFilled, 0);
}

// The long wait is the real test for the missing clock: a running timer would have half a minute
// to end the level.
TEST(SortLevel, PlayStartsAtOnceWithNoObjectiveAndNoClock) {
    engine::World world(match_test::Options());
    SortScene scene = SortScene::Load(world);
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    CanvasManager* hud = CanvasManager::instance;
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->objective->activeSelf());
    EXPECT_FALSE(hud->TimerObj->activeSelf());
    EXPECT_FALSE(hud->hintParent->activeSelf()) << "no hints either";
    EXPECT_TRUE(scene.pointer()->isCamActive);
    world.RunSeconds(30.0f);
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart) << "nothing runs out";
}

// Checks the state, the panel and the pointer together after each step, since a pause that left
// the pointer active would still let objects be dragged.
TEST(SortLevel, PauseHoldsTheDragsAndResumeGivesThemBack) {
    engine::World world(match_test::Options());
    SortScene scene = SortScene::Load(world);
    CanvasManager* hud = CanvasManager::instance;
    hud->GamePause();
    EXPECT_EQ(GameHandler::gameState, GameState::GamePaused);
    EXPECT_TRUE(hud->pausePanel->activeSelf());
    EXPECT_FALSE(scene.pointer()->isCamActive);
    hud->Resume();
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    EXPECT_FALSE(hud->pausePanel->activeSelf());
    EXPECT_TRUE(scene.pointer()->isCamActive);
}

// Sorts a whole heap and then follows the end of the level: panel, reward, saved progress, sound
// and interstitial.
TEST(SortLevel, IsWonWhenNothingIsLeftToSortLikeAMatchLevel) {
    engine::World world(match_test::Options());
    // Stored before the load, so that the level starts from these values: 6 selected and 5
    // completed become 7 and 6 at the win.
    engine::PlayerPrefs::SetInt("LevelSelected", 6);
    engine::PlayerPrefs::SetInt("LevelCompleted", 5);
    engine::PlayerPrefs::SetInt("Tutorial", 1);  // a player past the tutorial: no level shift
    SortScene scene = SortScene::Load(world);
    scene.SortEverything();
    ASSERT_EQ(GameHandler::gameState, GameState::LevelComplete) << "at once, when no box can be given a kind";
    // A capacity is at least 1 and below the number in the heap, so a kind with a single object
    // left can no longer be given to a box.
    for (const auto& kind : scene.handler->activeObjects)
        EXPECT_LE(scene.ObjectsNamed(kind.name).size(), 1u) << kind.name << ": too few left to fill a box";
    CanvasManager* hud = CanvasManager::instance;
    // Stops at 1.9 s and again at 2.1 s, one on each side of the 2 s delay. The selected level is
    // still 6 at the first stop, so progress is saved with the panel and not at the win.
    world.RunSeconds(1.9f);
    EXPECT_FALSE(hud->levelComplete->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelSelected", 1), 6);
    world.RunSeconds(0.2f);
    EXPECT_TRUE(hud->levelComplete->activeSelf()) << "2 s after the end";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerCash", 0), 10);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelSelected", 1), 7);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelCompleted", 0), 6);
    EXPECT_FALSE(scene.pointer()->isCamActive) << "no more drags once the level has ended";
    game::AudioManager* am = game::AudioManager::am;
    ASSERT_NE(am, nullptr);
    EXPECT_EQ(am->levelEndAudio->clip, am->winSound);
    EXPECT_TRUE(am->levelEndAudio->isPlaying());
    // Counted as a difference, because the same line may have been logged earlier.
    const size_t adsBefore = engine::LogCapture::Count("Adsmanager is Null");
    // Brings the time since the win to about 3.2 s, past the 2 s for the panel and the 1 s after
    // it.
    world.RunSeconds(1.1f);
    EXPECT_EQ(engine::LogCapture::Count("Adsmanager is Null"), adsBefore + 1) << "the interstitial, 1 s after the panel";
    EXPECT_EQ(GameHandler::gameState, GameState::LevelComplete);

    hud->RestartScene();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelSelected", 1), 6) << "a restart replays the sort level";
}

}  // namespace
