/*
 * Drives the camera controls through real engine frames and checks orbit, pan and zoom from the
 * resulting camera and pivot. The Level fixture builds a room, a camera with the controls and a
 * game handler; StartPlay then initialises the controls and enables them. Input comes either from
 * the scripted gestures of the input system or from RawTouches, which replaces the touches of a
 * frame with hand-made ones. Zoom has two values that tests compare: the goal kept in the controls
 * and the size the camera has reached, which trails behind it.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchPointer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraMotionControls.h"
#include "game/core/GameHandler.h"
#include "game/levels/hidden/TouchHandler.h"

using engine::Touch;
using engine::TouchPhase;
using game::CameraMotionControls;
using game::CameraProjection;
using game::ZoomMode;

namespace {

constexpr float kRoomWidth = 6.0f;
// 6 / 2.25 is about 2.667: how far the pivot may move from the room's centre along each floor axis
// when fully zoomed in.
constexpr float kFullPanLimit = kRoomWidth / 2.25f;

/// Plays hand-made touch frames over what the input system wrote, for finger patterns the gesture
/// script can't express (fingers lifting one at a time). Created first so it runs before the camera.
struct RawTouches : engine::Behaviour {
    // One entry is consumed per Update, so a test has to run as many frames as it has queued.
    std::deque<std::vector<Touch>> frames;
    void Update() override {
        // With nothing queued the input system's own state is left as it is, which lets scripted
        // gestures work in the same level.
        if (frames.empty()) return;
        engine::InputState& state = engine::Input::state();
        state.touches = std::move(frames.front());
        frames.pop_front();
        // Has to follow the assignment above, since the pointer is derived from the touches now in
        // the state.
        engine::PointerFollowsFirstTouch(state);
    }
};

// Position and scale are local to the parent. The floor at y -0.1 with a height of 0.2 therefore
// has its top at the room's y 0.
void AddCube(engine::SceneObject* parent, const char* name, glm::vec3 position, glm::vec3 scale) {
    auto* cube = engine::CreateObject(name, &parent->transform());
    cube->transform().SetLocalPosition(position);
    cube->transform().SetLocalScale(scale);
    cube->AddComponent<engine::MeshRenderer>()->mesh = engine::Primitives::Cube();
}

/// A hidden-object room: "Room" at the origin with a 6 wide, 10 deep floor and some furniture, an
/// orthographic main camera 10 back from it carrying the controls, and a game handler for the sensitivity.
struct Level {
    // The world owns the objects behind the pointers below, so a Level is usable only while its
    // world lives.
    engine::World& world;
    RawTouches* rawTouches = nullptr;
    engine::SceneObject* room = nullptr;
    engine::Camera* camera = nullptr;
    CameraMotionControls* controls = nullptr;
    game::GameHandler* handler = nullptr;

    explicit Level(engine::World& w, bool furnished = true, float orthographicSize = 5.0f) : world(w) {
        rawTouches = world.CreateObject("Raw touches")->AddComponent<RawTouches>();
        room = world.CreateObject("Room");
        if (furnished) {
            AddCube(room, "Floor", {0, -0.1f, 0}, {kRoomWidth, 0.2f, 10});
            // Reaches from x 2 to 3, exactly the floor's edge, so the furniture doesn't make the
            // room wider than kRoomWidth.
            AddCube(room, "Cupboard", {2.5f, 0.5f, 1}, {1, 1, 1});
            AddCube(room, "Chair", {-1, 0.3f, -2}, {0.6f, 0.6f, 0.6f});
        }
        auto* cameraObject = world.CreateObject("Main Camera");
        cameraObject->tag = "MainCamera";
        // Pitch 30 and yaw 45 are the pose the controls have to take over at init; later tests
        // measure yaw changes from this 45.
        cameraObject->transform().SetEulerAngles({30, 45, 0});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = orthographicSize;
        controls = cameraObject->AddComponent<CameraMotionControls>();
        // Only the starting value: InitCameraControls replaces it with a pivot object placed under
        // the room.
        controls->target = room;
        // Far enough back that the room lies in front of the near plane, and that the pivot
        // keeps facing one way while it pans.
        controls->zAxisDistance = 10.0f;
        // A sort level's handler dispatches nothing, so no level controller is needed here.
        handler = world.CreateObject("GameHandler")->AddComponent<game::GameHandler>();
        handler->levelType = game::LevelType::SortObjects;
    }

    engine::ScriptedInput& input() { return world.Get<engine::InputSystem>()->scripted(); }
    // Gives the camera's pivot only after StartPlay or InitCameraControls. Before that, target is
    // still the room itself.
    engine::Transform& pivot() { return controls->target->transform(); }
    // xRotationAxis is kept unscaled, so it has to be multiplied by rotationSpeed to give degrees.
    // The result isn't wrapped at 360.
    float yawDegrees() const { return controls->xRotationAxis * controls->rotationSpeed; }

    /// What the level handler does in the level's first frame, before any camera placement; one
    /// frame without fingers then frees orbiting.
    void StartPlay() {
        controls->InitCameraControls();
        controls->canControl = true;
        world.Frame();
    }
    // Waits for the scripted gestures alone. Frames queued in RawTouches don't count here, so
    // tests using those call RunFrames with the queue's length.
    void RunScript() {
        while (!input().Idle()) world.Frame();
    }
};

// The delta isn't computed from earlier positions; callers must pass one that matches how far they
// moved the finger.
Touch Finger(int id, glm::vec2 position, glm::vec2 delta, TouchPhase phase) { return Touch{id, position, delta, phase}; }

// The value grows in proportion to the screen: 0.03 at 1080 wide gives 0.03 × 720 / 1080 = 0.02 at
// 720. It is already set once the component has been added, before init or a frame.
TEST(CameraMotionControls, ZoomSensitivityFollowsTheScreenSize) {
    struct Row {
        int width, height;
        float expected;
    };
    for (const Row row : {Row{1080, 1920, 0.03f}, Row{720, 1280, 0.02f}, Row{1440, 2560, 0.04f}}) {
        engine::WorldOptions screen;
        screen.screenWidth = row.width;
        screen.screenHeight = row.height;
        engine::World world(screen);
        Level level(world);
        EXPECT_NEAR(level.controls->zoomSensitivity, row.expected, 1e-6f) << row.width << "x" << row.height;
    }
}

TEST(CameraMotionControls, AddsTheTapSearchAndTakesItsPivotAndPoseAtInit) {
    engine::World world;
    Level level(world);
    level.StartPlay();
    // The fixture never adds a TouchHandler, so finding one on the camera object, and the same one
    // in the game handler, shows that the controls created and registered it.
    auto* touchHandler = level.camera->gameObject().GetComponent<game::TouchHandler>();
    ASSERT_NE(touchHandler, nullptr);
    EXPECT_EQ(level.handler->touchHandler.get(), touchHandler);

    EXPECT_FLOAT_EQ(level.controls->senstivity, level.handler->mobileSenstivity);
    ASSERT_TRUE(level.controls->target);
    EXPECT_EQ(level.controls->target->name, "Cam target");
    EXPECT_EQ(level.pivot().parent(), &level.room->transform());
    EXPECT_NEAR(glm::length(level.pivot().position()), 0.0f, 1e-6f);
    // Orbiting the room's origin at the scene's pitch and yaw, zAxisDistance away.
    EXPECT_NEAR(level.controls->yRotationAxis, 30.0f, 1e-3f);
    EXPECT_NEAR(level.yawDegrees(), 45.0f, 0.5f);
    const engine::Transform& eye = level.camera->transform();
    EXPECT_NEAR(glm::length(eye.position()), level.controls->zAxisDistance, 1e-4f);
    // The pivot sits at the world origin, so -position points from the eye to it. A dot product of
    // 1 means the camera looks straight at the pivot.
    EXPECT_NEAR(glm::dot(eye.forward(), glm::normalize(-eye.position())), 1.0f, 1e-4f);
}

// The limit scales with the zoom left in the 2 to 5 range: at size 3.5 it is (5 - 3.5) / (5 - 2) =
// 0.5 of the full 2.667, about 1.333.
TEST(CameraMotionControls, PanLimitShrinksFromRoomWidthToNothingAsTheZoomGoesOut) {
    struct Row {
        bool furnished;
        float orthographicSize;
        float expectedLimit;
    };
    const Row rows[] = {
        {true, 2.0f, kFullPanLimit},        // fully zoomed in
        {true, 3.5f, kFullPanLimit / 2},    // half way
        {true, 5.0f, 0.0f},                 // fully zoomed out: every pan snaps back
        {false, 2.0f, 0.0f},                // a room without renderers has nowhere to pan
    };
    for (const Row& row : rows) {
        engine::World world;
        Level level(world, row.furnished, row.orthographicSize);
        // Clouds hang under the room but are far wider; they must not widen the limit.
        auto* clouds = world.CreateObject("Clouds", &level.room->transform());
        // The cloud is ten times as wide as the room and has to be in place before StartPlay,
        // because init measures the room.
        AddCube(clouds, "Cloud", {0, 8, 0}, {60, 1, 60});
        level.StartPlay();
        // Init takes the clouds out of the room's hierarchy, which keeps their renderers out of
        // the measured width.
        EXPECT_EQ(clouds->transform().parent(), nullptr);
        const float width = row.furnished ? kFullPanLimit : 0.0f;
        // ClampPanMovement holds the limit for full zoom-in and doesn't depend on the current
        // size. At size 5 it is still 2.667, although the pan itself ends at 0.
        EXPECT_NEAR(level.controls->ClampPanMovement.x, width, 1e-4f);
        EXPECT_NEAR(level.controls->ClampPanMovement.y, width, 1e-4f);

        // A long two-finger swipe sideways: the pivot's right axis is diagonal in the room, so
        // both room axes run into the limit.
        level.input().TwoFingerPan({540, 960}, 300, {4000, 0}, 0.5f);
        level.RunScript();
        // Local position, because the limit applies along the room's own axes. Signs depend on the
        // swipe's direction, so absolute values are compared.
        const glm::vec3 p = level.pivot().localPosition();
        const std::string why = "size " + std::to_string(row.orthographicSize) + (row.furnished ? "" : " empty room");
        EXPECT_NEAR(std::abs(p.x), row.expectedLimit, 1e-4f) << why;
        EXPECT_NEAR(std::abs(p.z), row.expectedLimit, 1e-4f) << why;
        // Compared exactly: a pan moves the pivot over the floor and must never lift it.
        EXPECT_EQ(p.y, 0.0f) << why;
    }
}

// Records the lowest and highest pitch seen, so the test proves both that the limits hold in each
// frame and that the drags really reach them.
TEST(CameraMotionControls, PitchStaysBetween5And80WhileYawIsUnbounded) {
    engine::World world;
    Level level(world);
    level.StartPlay();
    level.input().Drag({540, 1800}, {540, 100}, 0.5f);  // down: pitch up toward the top view
    level.input().Drag({540, 100}, {540, 1800}, 0.5f);
    // Four sweeps of 1000 px in the same direction add up, carrying the yaw from 45 past 720
    // degrees without wrapping.
    for (int i = 0; i < 4; ++i) level.input().Drag({100, 960}, {1100, 960}, 0.5f);
    float lowest = 90.0f, highest = 0.0f;
    // Six half-second drags take about 180 frames at 60 per second; the remaining frames let the
    // smoothed camera settle.
    for (int frame = 0; frame < 320; ++frame) {
        world.Frame();
        const float pitch = level.camera->transform().eulerAngles().x;
        ASSERT_GE(pitch, 5.0f - 1e-3f) << "frame " << frame;
        ASSERT_LE(pitch, 80.0f + 1e-3f) << "frame " << frame;
        lowest = std::min(lowest, pitch);
        highest = std::max(highest, pitch);
    }
    EXPECT_NEAR(lowest, 5.0f, 1e-3f);
    EXPECT_NEAR(highest, 80.0f, 1e-3f);
    EXPECT_GT(level.yawDegrees(), 720.0f);
}

TEST(CameraMotionControls, AutoRotateKeepsTurningWhileControlIsOff) {
    engine::World world;
    Level level(world);
    // Init is called directly instead of StartPlay, which would switch canControl on.
    level.controls->InitCameraControls();
    ASSERT_FALSE(level.controls->canControl);
    const glm::quat before = level.camera->transform().rotation();
    float yaw = level.yawDegrees();
    for (int frame = 0; frame < 120; ++frame) {
        world.Frame();
        ASSERT_GT(level.yawDegrees(), yaw) << "frame " << frame;
        yaw = level.yawDegrees();
    }
    // Checks the camera and not just the angle counter. Opposite quaternions are the same
    // rotation, hence abs; a value below 0.99999 means a turn of more than about half a degree.
    EXPECT_LT(std::abs(glm::dot(before, level.camera->transform().rotation())), 0.99999f);
}

// When one finger of a pinch lifts, the other would look like a fresh drag and swing the camera.
// Orbiting therefore stays blocked until a frame arrives with no touches at all.
TEST(CameraMotionControls, PinchEndingWithOneFingerDownKeepsOrbitingOffUntilAllAreLifted) {
    engine::World world;
    Level level(world);
    // Auto rotation would change the yaw by itself; with it off, yaw changes can only come from
    // the fingers.
    level.controls->autoRotate = false;
    level.StartPlay();
    auto& frames = level.rawTouches->frames;
    glm::vec2 a{400, 960}, b{680, 960};
    frames.push_back({Finger(0, a, {}, TouchPhase::Began), Finger(1, b, {}, TouchPhase::Began)});
    for (int i = 0; i < 5; ++i) {
        a.x -= 10;
        b.x += 10;
        frames.push_back({Finger(0, a, {-10, 0}, TouchPhase::Moved), Finger(1, b, {10, 0}, TouchPhase::Moved)});
    }
    // From here finger 0 is alone on the screen. Its sweep of 20 × 20 = 400 px would be a clear
    // orbit if dragging were allowed.
    frames.push_back({Finger(0, a, {}, TouchPhase::Stationary), Finger(1, b, {}, TouchPhase::Ended)});
    for (int i = 0; i < 20; ++i) {  // the finger left behind sweeps sideways
        a.x += 20;
        frames.push_back({Finger(0, a, {20, 0}, TouchPhase::Moved)});
    }
    frames.push_back({Finger(0, a, {}, TouchPhase::Ended)});
    world.RunFrames(int(frames.size()));
    // Still blocked after the last queued frame, because that frame carries finger 0 in its Ended
    // phase and so isn't free of touches.
    EXPECT_FALSE(level.controls->canDrag);
    EXPECT_NEAR(level.yawDegrees(), 45.0f, 0.5f);

    world.Frame();  // every finger lifted
    EXPECT_TRUE(level.controls->canDrag);
    // The same 400 px sideways as before, now as a gesture of its own, has to turn the camera.
    level.input().Drag({300, 960}, {700, 960}, 0.3f);
    level.RunScript();
    EXPECT_GT(level.yawDegrees(), 46.0f);
}

// Where the finger goes down decides. The first row starts on the bar and ends at y 650, well
// above it, and still must not orbit.
TEST(CameraMotionControls, ADragThatStartsOnAButtonDoesNotOrbit) {
    struct Row {
        float startY;
        bool orbits;
    };
    for (const Row row : {Row{150, false}, Row{960, true}}) {
        engine::World world;
        Level level(world);
        level.controls->autoRotate = false;
        auto* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* bar = world.CreateObject("Button bar", &canvas->transform())->AddComponent<engine::RectTransform>();
        // Anchors and pivot at 0 put the bar in the bottom left corner, covering y 0 to 300: a
        // start at y 150 hits it, one at y 960 doesn't.
        bar->anchorMin = bar->anchorMax = bar->pivot = glm::vec2(0.0f);
        bar->sizeDelta = {1080, 300};
        bar->gameObject().AddComponent<engine::Image>();
        bar->gameObject().AddComponent<engine::Button>();
        level.StartPlay();
        level.input().Drag({200, row.startY}, {900, row.startY + 500}, 0.3f);
        level.RunScript();
        EXPECT_EQ(std::abs(level.yawDegrees() - 45.0f) > 1.0f, row.orbits) << "drag from y " << row.startY;
    }
}

// Fingers that rest cancel the zoom still to come: the goal is pulled back to the camera's current
// size, so the camera doesn't glide on.
TEST(CameraMotionControls, TwoFingersHeldStillFreezeTheZoomWhereTheCameraIs) {
    engine::World world;
    Level level(world, true, 3.0f);
    level.StartPlay();
    auto& frames = level.rawTouches->frames;
    glm::vec2 a{300, 960}, b{780, 960};
    frames.push_back({Finger(0, a, {}, TouchPhase::Began), Finger(1, b, {}, TouchPhase::Began)});
    for (int i = 0; i < 4; ++i) {  // closing in: zoom out
        a.x += 15;
        b.x -= 15;
        frames.push_back({Finger(0, a, {15, 0}, TouchPhase::Moved), Finger(1, b, {-15, 0}, TouchPhase::Moved)});
    }
    world.RunFrames(int(frames.size()));
    EXPECT_GT(level.camera->orthographicSize, 3.0f);
    // A precondition for the rest: unless the goal is well ahead of the camera, a frozen size
    // would prove nothing.
    ASSERT_GT(level.controls->cameraOrthographicSize, level.camera->orthographicSize + 0.5f);  // zoom under way

    for (int i = 0; i < 30; ++i)
        frames.push_back({Finger(0, a, {}, TouchPhase::Stationary), Finger(1, b, {}, TouchPhase::Stationary)});
    world.Frame();
    // Taken after the first resting frame; the other 29 must not move the camera away from it.
    const float frozen = level.camera->orthographicSize;
    EXPECT_FLOAT_EQ(level.controls->cameraOrthographicSize, frozen);
    world.RunFrames(29);
    EXPECT_FLOAT_EQ(level.camera->orthographicSize, frozen);
}

TEST(CameraMotionControls, ScrollWheelZoomsTheOrthographicCameraAStepAtATime) {
    struct Row {
        float startSize, scroll, expectedSize;
    };
    // An axis of 0.1 for a frame moves the goal by 0.1 × 0.03 × 50; the camera takes frame
    // time × 3 of that step.
    const float step = 0.1f * 0.03f * 50.0f * (3.0f / 60.0f);
    const Row rows[] = {
        {3.0f, 0.1f, 3.0f + step},  // up zooms out
        {3.0f, -0.1f, 3.0f - step},
        {5.0f, 0.1f, 5.0f},  // already at the ends of the range
        {2.0f, -0.1f, 2.0f},
    };
    for (const Row& row : rows) {
        engine::World world;
        Level level(world, true, row.startSize);
        level.StartPlay();
        level.input().Scroll(row.scroll);
        // More frames than the single scrolled one, to show that the zoom stops with the wheel. A
        // goal left standing would pull the camera on toward the whole 0.15.
        world.RunFrames(10);
        EXPECT_NEAR(level.camera->orthographicSize, row.expectedSize, 1e-5f) << row.startSize << " " << row.scroll;
        EXPECT_FLOAT_EQ(level.controls->cameraOrthographicSize, level.camera->orthographicSize);
    }
}

// Checks size and direction of a notch at three frame rates, since a step scaled by frame time
// could become too small to see when frames are short.
TEST(CameraMotionControls, OneWheelNotchVisiblyZoomsEitherWayWhateverTheFrameRate) {
    struct Row {
        float startSize, notches;
    };
    // The middle of the 2 … 5 range, and where the level scenes start.
    const Row rows[] = {{3.5f, 1.0f}, {3.5f, -1.0f}, {4.6f, 1.0f}, {4.6f, -1.0f}};
    for (float frameTime : {1.0f / 60.0f, 1.0f / 144.0f, 1.0f / 30.0f}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::to_string(row.notches) + " notch from " + std::to_string(row.startSize) + " at " +
                         std::to_string(1.0f / frameTime) + " fps");
            engine::WorldOptions options;
            options.fixedFrameTime = frameTime;
            engine::World world(options);
            Level level(world, true, row.startSize);
            level.StartPlay();
            level.input().WheelNotches(row.notches);
            level.RunScript();
            // A few frames beyond the script, so that a zoom applied late still counts in the
            // change measured below.
            world.RunFrames(3);
            const float change = level.camera->orthographicSize - row.startSize;
            EXPECT_EQ(change > 0.0f, row.notches > 0.0f) << "turning up zooms out";
            // Roughly a tenth of the 3 wide range; less toward its end.
            EXPECT_GT(std::abs(change), 0.15f);
            EXPECT_LT(std::abs(change), 0.6f);
        }
    }
}

// Covers both perspective zoom modes. Here a positive scroll narrows the field of view, whereas in
// the orthographic tests it enlarges the view.
TEST(CameraMotionControls, ScrollWheelInPerspectiveHeadsForTheRangeWithoutPassingIt) {
    engine::World world;
    Level level(world);
    level.camera->orthographic = false;
    level.camera->fieldOfView = 40.0f;
    // Set together with the camera's own orthographic flag, and before StartPlay, so that lens and
    // controls agree from the first frame.
    level.controls->cameraProjection = CameraProjection::Perspective;
    level.controls->zAxisDistance = 30.0f;
    level.StartPlay();

    float fov = level.camera->fieldOfView;
    for (int frame = 0; frame < 120; ++frame) {
        level.input().Scroll(0.1f);
        world.Frame();
        // Each value is compared with the previous frame's, so the field of view may only shrink
        // and can't overshoot 10 and come back.
        ASSERT_LE(level.camera->fieldOfView, fov);
        ASSERT_GE(level.camera->fieldOfView, 10.0f);
        fov = level.camera->fieldOfView;
    }
    EXPECT_NEAR(fov, 10.0f, 0.5f);

    // Switching the mode in mid-play sends the same wheel input to the distance, which grows from
    // 30 toward 60.
    level.controls->zoomMode = ZoomMode::ZAxisDistance;
    for (int frame = 0; frame < 120; ++frame) {
        level.input().Scroll(-0.1f);
        world.Frame();
        ASSERT_LE(level.controls->zAxisDistance, 60.0f);
    }
    EXPECT_NEAR(level.controls->zAxisDistance, 60.0f, 1.0f);
    EXPECT_FLOAT_EQ(level.camera->fieldOfView, fov);  // the distance mode leaves the lens alone
    // The distance is measured from lerptagetpos, the smoothed orbit centre, and not from the
    // pivot, which it may still be following.
    EXPECT_NEAR(glm::length(level.camera->transform().position() - level.controls->lerptagetpos),
                level.controls->zAxisDistance, 1e-3f);
}

TEST(CameraMotionControls, HintZoomOutFliesBackToTheFullOverview) {
    engine::World world;
    Level level(world, true, 2.0f);
    level.StartPlay();
    level.input().TwoFingerPan({540, 960}, 300, {2000, 0}, 0.3f);
    level.RunScript();
    // Makes sure the pan really moved the pivot; otherwise the return to the centre would pass
    // without any flight.
    ASSERT_GT(glm::length(level.pivot().position()), 1.0f);

    level.controls->ShowHint_ZoomOut();
    EXPECT_FALSE(level.controls->canControl);
    // Half a second in, the size should be near the middle between 2 and 5, which is 3.5. This
    // rules out a jump as well as a flight that hasn't begun.
    world.RunSeconds(0.5f);
    EXPECT_GT(level.camera->orthographicSize, 3.0f);
    EXPECT_LT(level.camera->orthographicSize, 4.0f);
    world.RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(level.camera->orthographicSize, 5.0f);
    EXPECT_NEAR(glm::length(level.pivot().position()), 0.0f, 1e-6f);
    // The flight doesn't give control back when it ends; whoever started it has to set canControl
    // again.
    EXPECT_FALSE(level.controls->canControl);
    world.RunSeconds(2.0f);  // the orbit centre follows the pivot home
    EXPECT_NEAR(glm::length(level.controls->lerptagetpos), 0.0f, 1e-3f);

    level.controls->canControl = true;  // the zoom goal went out with it: no swing back in
    world.Frame();
    EXPECT_FLOAT_EQ(level.camera->orthographicSize, 5.0f);
}

}  // namespace

TEST(CameraMotionControls, APinchPastEitherEndStopsAtTheZoomRange) {
    for (const float step : {15.0f, -15.0f}) {  // fingers closing in zoom out, spreading zoom in
        SCOPED_TRACE(step);
        engine::World world;
        Level level(world, true, 3.5f);
        level.StartPlay();
        auto& frames = level.rawTouches->frames;
        glm::vec2 a{300, 960}, b{780, 960};
        frames.push_back({Finger(0, a, {}, TouchPhase::Began), Finger(1, b, {}, TouchPhase::Began)});
        for (int i = 0; i < 12; ++i) {  // 360 px of pinch: far past either end from the middle
            a.x += step;
            b.x -= step;
            frames.push_back({Finger(0, a, {step, 0}, TouchPhase::Moved), Finger(1, b, {-step, 0}, TouchPhase::Moved)});
        }
        // x is the smallest size, fully zoomed in, and y the largest, fully zoomed out.
        const glm::vec2 range = level.controls->cameraZoomRangeOrtho;
        for (size_t i = 0; i < frames.size(); ++i) {
            world.Frame();
            ASSERT_GE(level.controls->cameraOrthographicSize, range.x) << "frame " << i;
            ASSERT_LE(level.controls->cameraOrthographicSize, range.y) << "frame " << i;
        }
        // Looks at the goal, not at the camera's size, which follows later. A goal beyond the
        // range would leave the player pinching back without effect.
        EXPECT_FLOAT_EQ(level.controls->cameraOrthographicSize, step > 0 ? range.y : range.x);
    }
}
