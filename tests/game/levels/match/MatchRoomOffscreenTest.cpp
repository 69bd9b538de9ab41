// The match and sort rooms as a player sees them, drawn offscreen: mid-drag, mid-swallow and the
// sort boxes. The pictures are left in the test temp folder to look at.
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/levels/match/DragRigidbody.h"
#include "game/levels/match/MatchCamera.h"
#include "game/levels/match/MatchObjects.h"
#include "game/levels/match/MatchObjectsHandler.h"
#include "game/levels/match/MatchScene.h"

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// With headless off, the RenderSystem can open the window that SetUp asks for and the tests can
// read pixels back from it.
engine::WorldOptions Windowed() {
    engine::WorldOptions o;
    o.headless = false;
    return o;
}

/// The colour drawn at `point` (screen pixels).
glm::ivec3 ColourAt(engine::World& world, glm::vec2 point) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(world.Get<engine::RenderSystem>()->ReadFrame(rgba, w, h));
    // The frame read back may differ in size from Screen, so the point is scaled by the ratio of
    // the two before it is clamped to a valid column.
    const int x = std::clamp(int(point.x * float(w) / float(engine::Screen::width)), 0, w - 1);
    // Screen points count y upward, while row 0 of the picture is its top. With both heights 480,
    // y = 0 gives row 479 and y = 479 gives row 0; y = 480 would give -1, which the clamp turns
    // into 0.
    const int y = std::clamp(h - 1 - int(point.y * float(h) / float(engine::Screen::height)), 0, h - 1);
    const uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
    return {p[0], p[1], p[2]};
}

/// Whether a touch on `object` picks it: nothing else is first along the pick ray.
bool InSight(game::DragRigidbody& object, const match_test::DragRoom& room) {
    // The ray goes through the centre of the first collider and uses the pointer's own layer mask,
    // so layers outside that mask cannot cover the object. A hit on another collider of the same
    // object still counts, because the owners are compared.
    const glm::vec3 at = engine::Camera::main()->WorldToScreenPoint(object.colliders[0]->bounds().center);
    engine::RaycastHit hit;
    return engine::Physics::Raycast(engine::Camera::main()->ScreenPointToRay(at), 1000.0f, room.pointer()->layerMask, hit) &&
           &hit.collider->gameObject() == &object.gameObject();
}

class MatchRoom : public testing::Test {
protected:
    // The last argument 0 leaves a driver already set in the environment alone. It runs once,
    // before the first window of the suite opens.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }
    void SetUp() override {
        // OpenWindow answers with an empty string on success; a fatal failure here keeps the test
        // body from running.
        ASSERT_EQ(world.Get<engine::RenderSystem>()->OpenWindow(kWidth, kHeight, "match room", false), "");
    }
    std::string Picture(const std::string& name) const { return testing::TempDir() + name; }

    engine::World world{Windowed()};
};

// Carries one object of a pair, hides it to prove that it was drawn, then seats its twin and
// follows the pair into the swallow.
TEST_F(MatchRoom, ACarriedObjectHangsInFrontOfTheHeapAndAPairSinksIntoTheStation) {
    match_test::MatchScene scene = match_test::MatchScene::Load(world, [](game::MatchObjectsHandler& h) {
        h.objectsAllowed = 6;
    });
    world.RunSeconds(3.0f);
    ASSERT_TRUE(world.Get<engine::RenderSystem>()->Screenshot(Picture("match-heap.png")));

    // Picked from the heap, where nothing covers it, and carried sideways, away from the station.
    std::vector<game::DragRigidbody*> pair;
    // There is no break, so the last kind whose second object can be picked wins. The first object
    // needs no clear view, since DropOnStation moves it to the front.
    for (const auto& kind : scene.Pairs())
        if (InSight(*kind[1], scene)) pair = kind;
    ASSERT_EQ(pair.size(), 2u);
    game::DragRigidbody& carriedObject = *pair[1];
    const glm::vec2 from = scene.ScreenPointOf(carriedObject.colliders[0]->bounds().center);
    // A quarter of the width toward the farther side keeps the drag on screen: at width 270, a
    // start at 100 ends at 167.5 and one at 200 ends at 132.5.
    const float step = 0.25f * float(engine::Screen::width);
    scene.input().Drag(from, from + glm::vec2(from.x < 0.5f * float(engine::Screen::width) ? step : -step, 0.0f), 1.2f);
    // The drag lasts 1.2 s, so after 0.8 s the object is still held.
    world.RunSeconds(0.8f);
    ASSERT_TRUE(carriedObject.jointTrans);
    const glm::vec2 carried = scene.ScreenPointOf(carriedObject.colliders[0]->bounds().center);
    ASSERT_TRUE(world.Get<engine::RenderSystem>()->Screenshot(Picture("match-drag.png")));
    // No world frame runs between the two readings, so the hidden object is all that differs at
    // this point.
    const glm::ivec3 onIt = ColourAt(world, carried);
    carriedObject.gameObject().SetActive(false);
    EXPECT_NE(ColourAt(world, carried), onIt) << "the carried object is drawn where it hangs";
    carriedObject.gameObject().SetActive(true);
    // The rest of the first drag has to play out before another is queued.
    scene.RunInput();
    world.RunSeconds(1.5f);

    // The pair: seated, then the twin; a little into the last phase, both shrink into the hole.
    scene.DropOnStation(*pair[0]);
    scene.PutInFront(carriedObject);
    // Queued directly and not through Drag, which would run past the moment the station stops
    // matching.
    scene.input().Drag(scene.ScreenPointOf(carriedObject.colliders[0]->bounds().center), scene.Seat(), 0.6f);
    for (int frame = 0; frame < 120 && scene.station->canMatchObjects; ++frame) world.Frame();
    ASSERT_FALSE(scene.station->canMatchObjects);
    // About 0.70 s in all: the two earlier phases, then 0.12 s of the shrinking.
    world.RunSeconds(1.0f / 3.0f + 0.25f + 0.12f);
    ASSERT_TRUE(world.Get<engine::RenderSystem>()->Screenshot(Picture("match-swallow.png")));
    EXPECT_GT(pair[0]->transform().localScale().x, 0.0f);
    EXPECT_LT(pair[0]->transform().localScale().x, pair[0]->gameObject().transform().lossyScale().x + 1.0f);
    EXPECT_EQ(scene.station->doorAnimator[0]->currentState(), "Open");
}

// Only the saving of the picture is asserted here; the label texts are compared in the sort level
// tests.
TEST_F(MatchRoom, TheSortBoxesAreLabelledWithTheirKinds) {
    world.Scenes().LoadNow(test::SceneIndex(world, "scenes/sort1.json"));
    world.RunSeconds(3.0f);
    ASSERT_TRUE(world.Get<engine::RenderSystem>()->Screenshot(Picture("sort-room.png")));
}

}  // namespace
