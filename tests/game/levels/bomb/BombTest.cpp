/*
 * Builds a three-bomb level in code and runs simulated time through it to check the chain of
 * explosions after a fail, defusing, and what a blast does to nearby bodies. BombLevel wires the
 * bombs, viewpoints and effect templates first and starts play last; Fail then sets the chain
 * going. The tests look just before and just after an expected moment, so the delays in the game
 * code are pinned to about a tenth of a second. A separate test builds its own level to check the
 * line marker's rise and colour. Game state and the handler instance are global, so one level is
 * in play at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/camera/CameraMotionControls.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/frontend/VibratoryMotion.h"
#include "game/levels/bomb/Bomb.h"
#include "game/levels/bomb/LinePointOnObject.h"
#include "game/levels/hidden/HiddenLevel.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"

using game::Bomb;
using game::GameHandler;
using game::GameState;
using game::LevelType;
using hidden_test::HiddenLevel;
using hidden_test::LevelLayout;

namespace {

// Makes the object that the bombs copy for an effect. It stays inactive, so it neither plays nor
// adds to Count, which looks for a ParticleSystem on an object of this name.
engine::SceneObject* Template(engine::World& world, const std::string& name) {
    engine::SceneObject* o = world.CreateObject(name);
    o->AddComponent<engine::ParticleSystem>();
    o->SetActive(false);
    return o;
}

/// A bomb level in play with three bombs, each with its viewpoint, spark, shaking and effects.
struct BombLevel {
    // Declared before level because members are initialised in declaration order and Build needs a
    // finished world.
    engine::World world{hidden_test::Options()};
    // One entry of 3 makes a single variant with three candidates, and asking for 3 objects makes
    // all of them live.
    HiddenLevel level = HiddenLevel::Build(world, LevelLayout{.type = LevelType::BombLevel, .candidates = {3},
                                                              .objectsToBeFound = 3});
    // These three vectors run in parallel, indexed by a candidate's place under its parent. The
    // level's own list may be in another order, so a test that starts from that list has to look
    // the index up.
    std::vector<Bomb*> bombs;
    std::vector<engine::SceneObject*> viewpoints;
    std::vector<engine::SceneObject*> sparks;

    BombLevel() {
        engine::SceneObject* blast = Template(world, "Blast");
        engine::SceneObject* fire = Template(world, "Fire");
        engine::SceneObject* defused = Template(world, "Defused");
        engine::Transform& candidates = level.variants[0]->transform();
        for (int i = 0; i < candidates.childCount(); ++i) {
            engine::SceneObject& o = candidates.GetChild(i)->gameObject();
            auto* bomb = o.AddComponent<Bomb>();
            // Reach of the blast in world units; the distances in the crate test are chosen on
            // either side of it.
            bomb->blastRadius = 3.0f;
            bomb->blastForce = 600.0f;
            bomb->blastEffect = blast;
            bomb->fireEffect = fire;
            bomb->diffuseEffect = defused;
            engine::SceneObject* view = world.CreateObject("View " + std::to_string(i));
            // The viewpoints are 2 units apart, at x = 0, 2 and 4, so CameraAt can tell which bomb
            // the camera has cut to.
            view->transform().SetPosition({float(i) * 2.0f, 3.0f, -6.0f});
            view->transform().SetEulerAngles({20.0f, float(i) * 10.0f, 0.0f});
            bomb->camPos = view;
            engine::SceneObject* spark = world.CreateObject("Spark", &o.transform());
            bomb->sparkEffect = spark;
            auto* shake = o.AddComponent<game::VibratoryMotion>();
            // The shake acts on the bomb's own object and loops, so it does not end by itself.
            // That makes an unchanging scale a sign that defusing stopped it.
            shake->cube = &o;
            shake->cubeSize = 0.1f;
            shake->completeTime = 0.5f;
            shake->loop = true;
            bombs.push_back(bomb);
            viewpoints.push_back(view);
            sparks.push_back(spark);
        }
        // Comes last, so that the level starts with its bombs fully wired.
        level.StartPlay();
    }

    /// The revive offer was turned down: the level fails.
    void Fail() {
        GameHandler::gameState = GameState::LevelFailed;
        GameHandler::instance->StateManager();
    }
    // Compares positions alone, to within a thousandth of a unit; the viewpoint's rotation is not
    // checked.
    bool CameraAt(const engine::SceneObject* view) const {
        return glm::distance(level.camera->transform().position(), view->transform().position()) < 1e-3f;
    }
    // Counts the effect copies in the world. Copies keep the template's name, and the inactive
    // template is left out, so three explosions give 3 and not 4.
    int Count(const std::string& name) const {
        int n = 0;
        for (engine::ParticleSystem* m : world.FindObjectsOfType<engine::ParticleSystem>())
            if (m->gameObject().name == name) ++n;
        return n;
    }
    // A kinematic crate hangs where it is put, unaffected by gravity, until something clears the
    // flag.
    engine::Rigidbody* Crate(glm::vec3 at, bool kinematic) {
        engine::SceneObject* crate = world.CreateObject("Crate");
        crate->transform().SetPosition(at);
        crate->AddComponent<engine::BoxCollider>();
        auto* body = crate->AddComponent<engine::Rigidbody>();
        body->isKinematic = kinematic;
        return body;
    }
};

}  // namespace

TEST(Bomb, ThreeBombsGoOffOneAfterAnotherThenTheFailPanel) {
    BombLevel b;
    // Time from the fail dispatch: cut, explosion, for each bomb in list order; then the panel.
    const std::vector<game::Objects_Hidden*> order = b.level.Hidden();
    ASSERT_EQ(order.size(), 3u);
    std::vector<engine::Ref<Bomb>> bombs;
    for (game::Objects_Hidden* o : order) bombs.push_back(o->gameObject().GetComponent<Bomb>());
    // The viewpoints are read before the fail, because a bomb that has gone off can no longer be
    // asked for its camPos.
    std::vector<engine::SceneObject*> views;
    for (Bomb* bomb : bombs) views.push_back(bomb->camPos);

    b.Fail();
    float now = 0.0f;
    // Turns a time since the fail into a step from the last stop: going from 0.95 to 1.05 runs 0.1
    // s. The times passed in must not go backwards.
    auto runTo = [&](float t) {
        b.world.RunSeconds(t - now);
        now = t;
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The cuts come at 1, 4 and 7 s, and each explosion follows one second later, at 2, 5 and
        // 8 s.
        const float cut = 1.0f + 3.0f * float(i);
        runTo(cut - 0.05f);
        EXPECT_FALSE(bombs[i]->explodeCountdownStarted);
        runTo(cut + 0.05f);
        EXPECT_TRUE(bombs[i]->explodeCountdownStarted);
        EXPECT_TRUE(b.CameraAt(views[i])) << "the camera cuts to the bomb's viewpoint";
        // The level is built with a size of 5, so 3 shows that the cut also zooms in.
        EXPECT_FLOAT_EQ(b.level.camera->orthographicSize, 3.0f);
        runTo(cut + 0.95f);
        // A bomb leaves the live list when it explodes, not when its countdown starts. For the
        // second bomb the list holds 2 just before and 1 just after.
        EXPECT_EQ(b.level.level->objs_Hidden.size(), 3 - i);
        runTo(cut + 1.05f);
        EXPECT_EQ(b.level.level->objs_Hidden.size(), 2 - i) << "it went off";
        // The viewpoint is not a child of the bomb, so it is still there to compare with once the
        // bomb is gone.
        EXPECT_TRUE(b.CameraAt(views[i])) << "the cut holds through the blast";
    }
    for (const engine::Ref<Bomb>& bomb : bombs) {
        EXPECT_FALSE(bomb) << "every bomb is gone";
    }
    EXPECT_EQ(b.Count("Blast"), 3);
    EXPECT_EQ(b.Count("Fire"), 3);
    ASSERT_NE(engine::Find("Fire"), nullptr);
    // The last bomb exploded at 8 s, so the panel is still hidden at 9.95 s and shown at 10.05 s.
    runTo(8.0f + 1.95f);
    EXPECT_FALSE(b.level.hud->levelFailed->activeSelf());
    runTo(8.0f + 2.05f);
    EXPECT_TRUE(b.level.hud->levelFailed->activeSelf()) << "2 s after the last explosion";
}

TEST(Bomb, ADefusedBombNeverGoesOff) {
    BombLevel b;
    game::Objects_Hidden* first = b.level.Hidden().front();
    engine::Ref<Bomb> defused = first->gameObject().GetComponent<Bomb>();
    // The spark is found through the bomb's pointer, since the first live bomb need not be the
    // first one added.
    const size_t sparkIndex = size_t(std::find(b.bombs.begin(), b.bombs.end(), defused.get()) - b.bombs.begin());
    first->ObjectFound();
    b.world.RunSeconds(0.5f);
    EXPECT_FALSE(b.sparks[sparkIndex]->activeSelf()) << "its fuse is out";
    EXPECT_EQ(b.Count("Defused"), 1);
    // Taken half a second after the find and compared exactly after another half second, so even a
    // slight remaining shake would show.
    const glm::vec3 still = defused->transform().localScale();
    b.world.RunSeconds(0.5f);
    EXPECT_EQ(defused->transform().localScale(), still) << "it stopped shaking";

    b.Fail();
    b.world.RunSeconds(10.0f);
    ASSERT_TRUE(defused);
    // The defused bomb is passed over entirely: its countdown does not even begin.
    EXPECT_FALSE(defused->explodeCountdownStarted);
    EXPECT_FALSE(defused->hasExploded);
    EXPECT_EQ(b.Count("Blast"), 2);
    EXPECT_TRUE(b.level.hud->levelFailed->activeSelf()) << "two bombs: the panel 2 s after the second, at 7 s";
}

TEST(Bomb, ABlastFreesAndThrowsWhatItReachesAndLeavesTheRestAlone) {
    BombLevel b;
    // The front of the live list goes off first, so the crates and the zone are placed around that
    // bomb.
    Bomb* first = b.level.Hidden().front()->gameObject().GetComponent<Bomb>();
    const glm::vec3 at = first->transform().position();
    // About 1.58 units from the bomb, the root of 0.5² + 1.5², which is inside the radius of 3.
    // The other crate, 40 units away, is well outside it.
    engine::Rigidbody* near = b.Crate(at + glm::vec3(0.0f, 0.5f, -1.5f), true);
    engine::Rigidbody* far = b.Crate(at + glm::vec3(0.0f, 0.5f, -40.0f), true);
    engine::SceneObject* zone = b.world.CreateObject("Zone");
    zone->transform().SetPosition(at + glm::vec3(0.0f, 0.0f, -2.0f));
    // This collider has no Rigidbody, so the blast has to find it as a collider, 2 units away.
    auto* trigger = zone->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    const glm::vec3 nearStart = near->transform().position(), farStart = far->transform().position();

    b.Fail();
    // The second bomb explodes at 5 s, so at 2.5 s whatever has moved was moved by the first
    // blast.
    b.world.RunSeconds(2.0f + 0.5f);  // the first bomb went off half a second ago
    EXPECT_FALSE(near->isKinematic);
    EXPECT_GT(glm::distance(near->transform().position(), nearStart), 0.2f) << "thrown";
    EXPECT_TRUE(far->isKinematic);
    // Exact equality is fair here, because a body that stays kinematic is not moved by gravity or
    // forces.
    EXPECT_EQ(far->transform().position(), farStart);
    EXPECT_FALSE(trigger->isTrigger) << "a trigger within reach turns solid";
}

TEST(LinePointOnObject, RaisesItsPointerAndTurnsItGreenInABombLevel) {
    struct Case {
        LevelType type;
        bool withFill;
        float greenAfter;  // seconds, 0: never
    };
    // Without a fill image the pointer turns green once it has risen. With one, the fill takes two
    // seconds more. A level of another kind leaves the colour as it was.
    for (const Case c : {Case{LevelType::BombLevel, false, 0.6f}, Case{LevelType::BombLevel, true, 2.6f},
                         Case{LevelType::GenericLevel, false, 0.0f}}) {
        SCOPED_TRACE(int(c.type) * 10 + int(c.withFill));
        engine::World world(hidden_test::Options());
        HiddenLevel level = HiddenLevel::Build(world, LevelLayout{.type = c.type});
        engine::SceneObject* start = world.CreateObject("Start");
        start->transform().SetPosition({0.0f, 1.0f, 0.0f});
        engine::SceneObject* markerObject = world.CreateObject("Marker");
        auto* line = markerObject->AddComponent<engine::LineRenderer>();
        engine::SceneObject* pointer = world.CreateObject("Pointer", &markerObject->transform());
        auto* sprite = pointer->AddComponent<engine::SpriteRenderer>();
        sprite->color = {1.0f, 0.0f, 0.0f, 1.0f};
        // Starts hidden, so finding it active later proves that the marker showed it.
        pointer->SetActive(false);
        auto* marker = markerObject->AddComponent<game::LinePointOnObject>();
        marker->linePoint = line;
        marker->startPoint = start;
        marker->height_ = 0.4f;
        marker->speedanim = 2.0f;  // half a second to rise
        marker->pointLocation = pointer;
        marker->lookatpos = world.CreateObject("LookAt");
        engine::Image* fill = nullptr;
        if (c.withFill) {
            fill = world.CreateObject("Fill")->AddComponent<engine::Image>();
            fill->fillAmount = 0.0f;
            marker->fillImage = fill;
        }
        level.StartPlay();
        world.RunSeconds(0.1f);
        EXPECT_TRUE(line->enabled());
        world.RunSeconds(0.5f);
        // The start height plus half the orthographic size times height_: with a size of 5 that is
        // 1 + 5 × 0.5 × 0.4 = 2.
        const float risen = 1.0f + level.camera->orthographicSize * 0.5f * 0.4f;
        EXPECT_NEAR(markerObject->transform().position().y, risen, 1e-3f) << "it rises with the zoom";
        EXPECT_NEAR(line->positions.at(1).y, risen, 1e-3f);
        EXPECT_TRUE(pointer->activeSelf());
        const glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
        if (c.greenAfter > 0.0f) {
            // 0.6 s have already run, so this stops 0.05 s after the expected change, at 0.65 s or
            // 2.65 s.
            world.RunSeconds(c.greenAfter - 0.6f + 0.05f);
            EXPECT_EQ(sprite->color, green);
            if (fill) {
                EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
            }
        } else {
            // Longer than the slowest green case, so a late change would still be caught.
            world.RunSeconds(3.0f);
            EXPECT_NE(sprite->color, green) << "other level kinds leave the colour alone";
        }
    }
}
