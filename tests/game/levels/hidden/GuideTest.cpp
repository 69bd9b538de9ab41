/*
 * Checks the tutorial guide step by step: zoom in, zoom out, tilt up, tilt down, turn sideways,
 * then find an object. TutorialLevel prepares a level in the one condition that starts the guide,
 * and the tests act as the player by setting the camera's size or angles and running a frame. The
 * guide compares the camera with refrenceVal, the baseline it takes on entering a step, so the
 * order of posing and stepping matters. The level clock stays still until the guide is complete.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/camera/CameraMotionControls.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"
#include "game/levels/hidden/Guide.h"
#include "game/levels/hidden/HiddenLevel.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"
#include "game/levels/hidden/Timer.h"

using game::GameHandler;
using game::GameState;
using game::Guide;
using game::GuideStates;
using hidden_test::HiddenLevel;
using hidden_test::LevelLayout;

namespace {

/// A level whose findable objects were listed in the scene (their set-up skipped), as the
/// tutorial's are, on a fresh install; the camera is held by the test, not by the gestures.
struct TutorialLevel {
    engine::World world{hidden_test::Options()};
    // The level time is set here because the last test compares the clock with exactly 45 s.
    HiddenLevel level = HiddenLevel::Build(world, LevelLayout{.levelTime = 45.0f});
    Guide* guide = level.gameHandler->userGuide;
    engine::Camera* cam = level.camera;

    TutorialLevel() {
        engine::SceneObject* objects = level.variants[0];
        // Build leaves both the variant and its candidates inactive. The usual set-up would switch
        // them on, but it is skipped here, so both are activated by hand.
        objects->SetActive(true);
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& o = objects->transform().GetChild(i)->gameObject();
            o.SetActive(true);
            auto* hidden = o.AddComponent<game::Objects_Hidden>();
            // The back pointer is filled in by hand, since the set-up that would otherwise prepare
            // the object does not run.
            hidden->level_Handler = level.level;
            level.level->objs_Hidden.push_back(hidden);
        }
        level.level->objs_Hidden_Copy = level.level->objs_Hidden;
        level.level->objectsToBeFound = 3;
        // One icon for each listed object, all taken from the first variant.
        level.level->icon_.assign(3, level.level->multipleObjectsIcons[0]);
        // Build points this at the first variant; clearing it is what makes the level skip its
        // set-up and start the guide.
        level.level->findableObjects = nullptr;
        for (const char* step : {"Backdrop", "ZoomIn", "ZoomOut", "MoveUp", "MoveDown", "MoveLeftRight"}) {
            engine::SceneObject* shown = world.CreateObject(step, &guide->gameObject().transform());
            // Hidden at first, so a step object found active in a test was shown by the guide.
            shown->SetActive(false);
            // Picks the guide's field that belongs to the name; the last name in the list falls
            // through to moveLeftRightObject.
            engine::Ref<engine::SceneObject>* field =
                std::string(step) == "Backdrop"  ? &guide->guideImage
                : std::string(step) == "ZoomIn"  ? &guide->zoomInObject
                : std::string(step) == "ZoomOut" ? &guide->zoomOutObject
                : std::string(step) == "MoveUp"  ? &guide->moveUpObject
                : std::string(step) == "MoveDown" ? &guide->moveDownObject
                                                   : &guide->moveLeftRightObject;
            *field = shown;
        }
        level.StartPlay();
        // Left on, the controls could move the camera between a test's pose and the guide's
        // reading of it. Build also pins their zoom range to 5, which the zoom steps need to
        // leave.
        level.gameHandler->cameraControls->SetEnabled(false);
        Pose(35.0f, 45.0f);
    }
    void Pose(float pitch, float yaw) { cam->transform().SetEulerAngles({pitch, yaw, 0.0f}); }
    void Step() { world.Frame(); }
    /// Walks the guide to `target` with gestures that each just do it.
    void Reach(GuideStates target) {
        // The target must be the current step or a later one. The guide moves forward, so a step
        // already passed would keep this loop running without end.
        while (guide->guideStates != target) {
            switch (guide->guideStates) {
                // Both zoom gestures go clearly past their limits, 2.5 against 3 here and 5
                // against 4.5 below.
                case GuideStates::ZoomIn: cam->orthographicSize = 2.5f; break;
                case GuideStates::ZoomOut: cam->orthographicSize = 5.0f; break;
                // Measured from the guide's own baseline, so the gesture works from whatever angle
                // the step began at; 40° is more than any of the turning steps needs.
                case GuideStates::MoveUp: Pose(guide->refrenceVal + 40.0f, 45.0f); break;
                case GuideStates::MoveDown: Pose(guide->refrenceVal - 40.0f, 45.0f); break;
                case GuideStates::MoveLeftRight: Pose(35.0f, guide->refrenceVal + 40.0f); break;
                // PointOutObject has no camera gesture: finding an object ends it.
                default: level.level->objs_Hidden.front()->ObjectFound(); break;
            }
            Step();
            Step();
        }
    }
};

}  // namespace

TEST(Guide, StartsOnlyWhereTheSetUpOfFindableObjectsWasSkippedOnAFreshInstall) {
    TutorialLevel t;
    EXPECT_TRUE(t.guide->gameObject().activeSelf());
    EXPECT_TRUE(t.guide->isGuideInitialized);
    EXPECT_EQ(t.guide->guideStates, GuideStates::ZoomIn);
    EXPECT_TRUE(t.guide->zoomInObject->activeSelf());
    EXPECT_TRUE(t.guide->guideImage->activeSelf());
    EXPECT_FALSE(t.level.timer->isInitialized) << "the clock waits for the guide";
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
}

TEST(Guide, ALevelThatSetsUpItsObjectsRunsWithoutIt) {
    engine::World world(hidden_test::Options());
    HiddenLevel generic = HiddenLevel::Build(world);
    generic.StartPlay();
    // With the usual set-up in place the level counts the tutorial as done, so the guide stays
    // hidden and the clock starts at once.
    EXPECT_EQ(generic.level->tutorial, 1);
    EXPECT_FALSE(generic.gameHandler->userGuide->gameObject().activeSelf());
    EXPECT_TRUE(generic.timer->isInitialized);
}

TEST(Guide, ZoomInNeedsAnOrthographicSizeBelowThree) {
    struct Case {
        float size;
        GuideStates after;
    };
    // The limit itself does not count: 3 stays on the step and 2.99 passes it.
    for (const Case c : {Case{3.0f, GuideStates::ZoomIn}, Case{2.99f, GuideStates::ZoomOut}}) {
        SCOPED_TRACE(c.size);
        TutorialLevel t;
        t.cam->orthographicSize = c.size;
        t.Step();
        EXPECT_EQ(t.guide->guideStates, c.after);
        EXPECT_EQ(t.guide->zoomOutObject->activeSelf(), c.after == GuideStates::ZoomOut);
        EXPECT_EQ(t.guide->zoomInObject->activeSelf(), c.after == GuideStates::ZoomIn);
    }
}

TEST(Guide, ZoomOutNeedsAnOrthographicSizeAboveFourAndAHalf) {
    // 4.5 is exact as a float, so the first size tests the limit itself, which is not enough.
    for (const float size : {4.5f, 4.51f}) {
        SCOPED_TRACE(size);
        TutorialLevel t;
        t.Reach(GuideStates::ZoomOut);
        t.cam->orthographicSize = size;
        t.Step();
        EXPECT_EQ(t.guide->guideStates, size > 4.5f ? GuideStates::MoveUp : GuideStates::ZoomOut);
    }
}

TEST(Guide, TiltsAreMeasuredFromTheStepsStartInRawDegrees) {
    struct Case {
        GuideStates step;
        float startPitch;
        float pitch;
        float yaw;
        bool done;
    };
    // From pitch 20, 50 is a tilt of 30° and falls short, while 56 is 36° and passes. Turns start
    // from yaw 45: 80 is exactly 35° and falls short, 81 passes, and 9 passes as 36° the other
    // way.
    for (const Case c : {Case{GuideStates::MoveUp, 20.0f, 50.0f, 45.0f, false},
                         Case{GuideStates::MoveUp, 20.0f, 56.0f, 45.0f, true},
                         // 10° down to 350° reads as a tilt up of 340°
                         Case{GuideStates::MoveUp, 10.0f, -10.0f, 45.0f, true},
                         Case{GuideStates::MoveDown, 70.0f, 40.0f, 45.0f, false},
                         Case{GuideStates::MoveDown, 70.0f, 34.0f, 45.0f, true},
                         Case{GuideStates::MoveLeftRight, 35.0f, 35.0f, 80.0f, false},
                         Case{GuideStates::MoveLeftRight, 35.0f, 35.0f, 81.0f, true},
                         Case{GuideStates::MoveLeftRight, 35.0f, 35.0f, 9.0f, true}}) {
        SCOPED_TRACE(std::to_string(int(c.step)) + " to " + std::to_string(c.pitch) + "/" + std::to_string(c.yaw));
        TutorialLevel t;
        // Steps are consecutive enum values, so one less is the step before. Stopping there lets
        // the start pitch be set before the tested step begins.
        t.Reach(GuideStates(int(c.step) - 1));
        t.Pose(c.startPitch, 45.0f);
        t.Reach(c.step);  // entering the step takes the camera's angle as it is then
        // Reach may have moved the pitch on the way, since ending MoveUp tilts the camera by 40°,
        // so the start pitch is set again. MoveLeftRight needs no such reset: it measures yaw,
        // which the earlier gestures leave at 45.
        if (c.step != GuideStates::MoveLeftRight) t.Pose(c.startPitch, 45.0f);
        t.guide->GuideManager();
        t.Pose(c.pitch, c.yaw);
        t.Step();
        EXPECT_EQ(t.guide->guideStates, c.done ? GuideStates(int(c.step) + 1) : c.step);
    }
}

TEST(Guide, MoveUpCountsTheWholeTiltFromTheStepsStart) {
    TutorialLevel t;
    t.Reach(GuideStates::ZoomOut);
    t.Pose(20.0f, 45.0f);
    // The zoom ends the step while the pitch is 20, so MoveUp takes 20 as its baseline.
    t.cam->orthographicSize = 5.0f;
    t.Step();
    ASSERT_EQ(t.guide->guideStates, GuideStates::MoveUp);
    t.Pose(50.0f, 45.0f);  // up 30°
    t.Step();
    EXPECT_EQ(t.guide->guideStates, GuideStates::MoveUp);
    // Counted from the step's start this is 36° and passes. Counted from the last frame it would
    // be 6°, and the guide would stay where it is.
    t.Pose(56.0f, 45.0f);  // and a further 6°
    t.Step();
    EXPECT_EQ(t.guide->guideStates, GuideStates::MoveDown);
    EXPECT_TRUE(t.guide->moveDownObject->activeSelf());
    EXPECT_FALSE(t.guide->moveUpObject->activeSelf());
}

TEST(Guide, FindingAnyObjectEndsItAndTheClockStartsFromTheFullTime) {
    TutorialLevel t;
    t.Reach(GuideStates::PointOutObject);
    // Equals the number of hidden objects in this level, where the turning steps kept an angle in
    // the same field.
    EXPECT_FLOAT_EQ(t.guide->refrenceVal, 3.0f);
    EXPECT_TRUE(t.guide->hiddenObjectPointer) << "the pointer from \"ObjectPointing\"";
    EXPECT_FALSE(t.guide->moveLeftRightObject->activeSelf());
    t.world.RunSeconds(5.0f);
    EXPECT_FLOAT_EQ(t.level.timer->remainingTime, 45.0f) << "no time passes during the guide";

    t.level.level->objs_Hidden.back()->ObjectFound();  // not the one pointed at
    // A few frames are enough for the guide to close and the clock to start. They use up a little
    // time, hence the tolerance of 0.05 s below.
    t.world.RunFrames(3);
    EXPECT_EQ(t.guide->guideStates, GuideStates::GuideComplete);
    EXPECT_TRUE(t.guide->isGuideComplete);
    EXPECT_FALSE(t.guide->hiddenObjectPointer);
    EXPECT_FALSE(t.guide->guideImage->activeSelf());
    // The finished guide is stored in the preferences, which is what marks an install as no longer
    // fresh.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::Constant::tutorial, 0), 1);
    EXPECT_TRUE(t.level.timer->isInitialized);
    EXPECT_NEAR(t.level.timer->remainingTime, 45.0f, 0.05f);
    // One more second brings the clock to 44, so it is really running and not just set to its full
    // time.
    t.world.RunSeconds(1.0f);
    EXPECT_NEAR(t.level.timer->remainingTime, 44.0f, 0.05f);
}
