/*
 * Checks how an object to find prepares itself and how it reacts to being found or hinted at. The
 * first two tests put the component on a bare object and let frames run, since the collider work
 * happens there; the last two build a whole level and start play first, because finding and
 * hinting also involve the controller, the HUD, the camera controls and the light. Effects that
 * take time are checked at chosen moments, so the order and length of the waits are part of each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/ResourceCache.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "game/camera/CameraMotionControls.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/hidden/HiddenLevel.h"
#include "game/levels/hidden/Hints.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"

using game::GameHandler;
using hidden_test::HiddenLevel;

namespace {

// World-space extent along one axis, 0 to 2 for x to z. It includes the object's scale, unlike the
// capsule's own radius and height.
float SizeOn(const engine::Collider& c, int axis) { return c.bounds().max()[axis] - c.bounds().min()[axis]; }

}  // namespace

// An axis counts as big enough from 0.5 in world units. The flat stick goes from 0.12 thick to
// 0.32 and then 0.52, hence two steps. The tiny one takes all 3 x 10 steps: its radius ends at
// 3.05, which at scale 0.01 is a thickness of only 0.061.
TEST(ObjectsHidden, ThinCollidersGrowByATenthOfRadiusPerFrameAtMostTenStepsAnAxis) {
    struct Case {
        const char* what;
        float scale, radius, height;
        int direction;
        int steps;  // growth steps until it stops
    };
    const Case cases[] = {
        // A flat stick, 0.12 thick on y and z: y passes 0.5 after two steps, then z is big enough.
        {"flat", 1.0f, 0.06f, 1.0f, 0, 2},
        // Big enough on every axis: left alone.
        {"big", 1.0f, 0.5f, 2.0f, 1, 0},
        // So small that ten steps an axis never reach 0.5 anywhere.
        {"tiny", 0.01f, 0.05f, 1.0f, 1, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World world(hidden_test::Options());
        engine::SceneObject* o = world.CreateObject("Pencil");
        o->transform().SetLocalScale(glm::vec3(c.scale));
        auto* capsule = o->AddComponent<engine::CapsuleCollider>();
        capsule->radius = c.radius;
        capsule->height = c.height;
        capsule->direction = c.direction;
        o->AddComponent<game::Objects_Hidden>();

        std::vector<float> radii;
        // Forty frames are ten more than the longest case needs, so growth that failed to stop
        // would show up as extra steps.
        for (int frame = 0; frame < 40; ++frame) {
            world.Frame();
            radii.push_back(capsule->radius);
        }
        int steps = 0;
        float previous = c.radius;
        for (float r : radii) {
            // Frames without growth are skipped, so each difference spans a single change. Two
            // steps taken in one frame would show as 0.2 and fail.
            if (r == previous) continue;
            EXPECT_NEAR(r - previous, 0.1f, 1e-5f) << "one step a frame";
            previous = r;
            ++steps;
        }
        EXPECT_EQ(steps, c.steps);
        // The tiny case is left out, because it runs out of steps long before it reaches 0.5.
        if (c.scale == 1.0f) {
            for (int axis = 0; axis < 3; ++axis) EXPECT_GE(SizeOn(*capsule, axis), 0.5f - 1e-5f) << "axis " << axis;
        }
    }
}

TEST(ObjectsHidden, ABoxColliderIsReplacedByACapsuleAroundTheObject) {
    engine::World world(hidden_test::Options());
    engine::SceneObject* o = world.CreateObject("Candle");
    o->AddComponent<engine::MeshRenderer>()->mesh = engine::Primitives::Cylinder();
    o->AddComponent<engine::BoxCollider>();
    auto* hidden = o->AddComponent<game::Objects_Hidden>();
    // The swap needs a frame to run; right after AddComponent the box may still be there.
    world.Frame();

    EXPECT_EQ(o->GetComponent<engine::BoxCollider>(), nullptr);
    auto* capsule = o->GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    // The component must point at the new capsule, because finding and hints switch the collider
    // through this field.
    EXPECT_EQ(hidden->collider.get(), capsule);
    EXPECT_EQ(capsule->direction, 1) << "along the object's longest side";
    // Extents of 2 along y and 1 across mean a radius of 0.5. That is above the 0.5 minimum
    // thickness, so no growth step alters the numbers.
    EXPECT_FLOAT_EQ(SizeOn(*capsule, 1), 2.0f);
    EXPECT_FLOAT_EQ(SizeOn(*capsule, 0), 1.0f);
    EXPECT_NE(hidden->mat_, nullptr);
    // A pointer comparison: the object holds the cached material itself, not a copy of it.
    EXPECT_EQ(hidden->mat_, engine::Resources::Load<engine::Material>("GhostMaterial"));
    EXPECT_TRUE(hidden->mat_->transparent);
}

// Finding works in stages. The collider goes off and the phone buzzes within the call, the list
// and the ghost are checked a frame later, and the fade to an alpha of 0.25 is done after about a
// second.
TEST(ObjectsHidden, FindingTurnsTheObjectIntoAFaintGhostAndVibratesOnlyWhenSwitchedOn) {
    struct Case {
        int stored;  // -1: never stored
        bool vibrates;
    };
    // A missing key counts as on. The stored 2 shows that the setting is compared with 1 and not
    // merely tested for being non-zero.
    for (const Case c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        SCOPED_TRACE("stored vibration " + std::to_string(c.stored));
        engine::World world(hidden_test::Options());
        if (c.stored >= 0) engine::PlayerPrefs::SetInt("Vibration", c.stored);
        HiddenLevel level = HiddenLevel::Build(world);
        level.StartPlay();
        game::Objects_Hidden* found = level.Hidden()[2];
        engine::SceneObject* ghost = found->ghostObj;
        ASSERT_NE(ghost, nullptr);
        // Compared as a difference, so vibrations from before the find do not matter.
        const int vibrations = engine::Device::vibrationCount();

        found->ObjectFound();
        EXPECT_EQ(engine::Device::vibrationCount() - vibrations, c.vibrates ? 1 : 0);
        if (c.vibrates) {
            EXPECT_EQ(engine::Device::lastVibrationMilliseconds(), 100);
        }
        // Checked before any frame runs: with its collider off, the object cannot be hit by a
        // second tap while it fades.
        EXPECT_FALSE(found->collider->enabled());
        world.Frame();
        EXPECT_EQ(level.level->objs_Hidden.size(), 4u);
        // The ghost has left its parent and stands in the scene on its own, switched on.
        EXPECT_EQ(ghost->transform().parent(), nullptr);
        EXPECT_TRUE(ghost->activeSelf());
        EXPECT_EQ(found->rend_->sharedMaterials().size(), 1u);

        world.RunSeconds(1.1f);
        const auto& materials = found->rend_->GetMaterials();
        ASSERT_EQ(materials.size(), 1u);
        EXPECT_NEAR(materials[0]->color.a, 0.25f, 0.01f);
        EXPECT_TRUE(materials[0]->transparent);
        EXPECT_TRUE(found->gameObject().activeSelf()) << "the ghost stays in the room";
        // Another object's ghost material is untouched by this one's fade.
        EXPECT_FLOAT_EQ(engine::Resources::Load<engine::Material>("GhostMaterial")->color.a, 0.0f);
    }
}

// The hint runs as a timed sequence, and the waits add up to its timeline: idle until 1 s, pointer
// in flight by 1.05 s, pointer on the object by 2.05 s, glowing in a dark room by 3.15 s, and
// everything restored within 2 s after that. Changing one wait shifts all the later checks.
TEST(ObjectsHidden, HintFliesThePointerThenGlowsTheObjectInTheDarkAndPutsAllBack) {
    engine::World world(hidden_test::Options());
    HiddenLevel level = HiddenLevel::Build(world);
    level.StartPlay();
    game::Objects_Hidden* hinted = level.Hidden()[0];
    engine::Image* pointer = level.hud->hintPointer;
    auto* idle = pointer->gameObject().GetComponent<engine::Animator>();
    // The starting values are taken before ShowHint, since the hint moves and scales the pointer,
    // enlarges the object and swaps its materials.
    const glm::vec3 pointerStart = pointer->transform().position();
    const glm::vec3 pointerScale = pointer->transform().localScale();
    const glm::vec3 objectScale = hinted->transform().localScale();
    const auto ownMaterials = hinted->rend_->sharedMaterials();
    // Set by the test so that the end can show the light returning to the value it had, not just
    // being switched on again.
    level.light->intensity = 0.8f;

    level.level->ShowHint();
    world.RunSeconds(0.5f);
    EXPECT_TRUE(hinted->collider->enabled()) << "nothing happens in the first second";
    world.RunSeconds(0.55f);
    // From here until the end the object cannot be tapped and the player cannot move the camera,
    // so the object stays where the pointer is heading.
    EXPECT_FALSE(hinted->collider->enabled());
    EXPECT_FALSE(GameHandler::instance->cameraControls->canControl);
    EXPECT_FALSE(idle->enabled());

    world.RunSeconds(1.0f);  // the pointer has reached the object
    const glm::vec2 onScreen = level.ScreenPointOf(hinted->gameObject());
    EXPECT_NEAR(pointer->transform().position().x, onScreen.x, 2.0f);
    EXPECT_NEAR(pointer->transform().position().y, onScreen.y, 2.0f);
    EXPECT_NEAR(pointer->transform().localScale().x, pointerScale.x * 5.0f, 1e-3f);
    // A cube of 0.3 has a half-diagonal below 0.4: it is shown bigger while it glows.
    EXPECT_GT(hinted->transform().localScale().x, objectScale.x * 1.5f);

    world.RunSeconds(1.1f);  // the glow has faded in and the room is dark
    EXPECT_FLOAT_EQ(level.light->intensity, 0.0f);
    EXPECT_NEAR(hinted->rend_->GetMaterials()[0]->color.a, 1.0f, 0.05f);
    EXPECT_FALSE(GameHandler::instance->hintsManager->canShowHint_);

    // canShowHint_ turning true again marks the end of the sequence, so the restored state is
    // checked from that moment on.
    ASSERT_TRUE(world.RunUntil([] { return GameHandler::instance->hintsManager->canShowHint_; }, 2.0f));
    EXPECT_FLOAT_EQ(level.light->intensity, 0.8f);
    // The same material objects must be back, not copies that look alike.
    EXPECT_EQ(hinted->rend_->sharedMaterials(), ownMaterials);
    EXPECT_EQ(hinted->transform().localScale(), objectScale);
    EXPECT_NEAR(glm::distance(pointer->transform().position(), pointerStart), 0.0f, 1e-3f);
    EXPECT_EQ(pointer->transform().localScale(), pointerScale);
    EXPECT_TRUE(idle->enabled());
    EXPECT_TRUE(hinted->collider->enabled());
    EXPECT_TRUE(GameHandler::instance->cameraControls->canControl);
    EXPECT_EQ(level.level->objs_Hidden.size(), 5u) << "a hint finds nothing";
}
