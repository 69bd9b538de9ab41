// Presses on the HUD of a shipped level scene belong to the UI: they find nothing in the room
// behind them and never count toward the rapid-tap penalty.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/camera/CameraMotionControls.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/hidden/ContinuousTouchHandler.h"
#include "game/levels/hidden/Hints.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"
#include "game/levels/hidden/Timer.h"
#include "game/levels/hidden/TouchHandler.h"
#include "support/UiElements.h"

using game::CanvasManager;
using game::GameHandler;
using game::GameState;

namespace {

using test::Child;
using test::CentreOf;

// The penalty is recognised by this log text. It has to match what the game logs: with a different
// text the counts would stay at zero and the checks would prove nothing.
constexpr const char* kPenaltyLine = "wait for 5 seconds to cool down";

/// The first level of the shipped game, in play, with the camera held still so that what lies
/// under a point of the screen stays there.
struct PlayingLevel {
    // Borrowed from the test, which must declare its world before this object and keep it alive
    // longer.
    engine::World& world;
    CanvasManager* hud = nullptr;
    game::Level_Handler* level = nullptr;
    game::TouchHandler* touch = nullptr;

    explicit PlayingLevel(engine::World& w) : world(w) {
        EXPECT_TRUE(world.Scenes().LoadNow(3));  // the living room, after the tutorial
        EXPECT_TRUE(world.RunUntil([] { return GameHandler::gameState == GameState::GameStart; }, 10.0f));
        hud = CanvasManager::instance;
        level = GameHandler::instance->level_Handler;
        touch = GameHandler::instance->touchHandler;
        game::CameraMotionControls& controls = *GameHandler::instance->cameraControls;
        // HideUnder places objects on a ray from the camera's present pose. If the camera kept
        // turning or drifting, the object would no longer lie under the point when the tap
        // arrives.
        controls.autoRotate = false;
        controls.xVelocity = controls.yVelocity = 0.0f;
        world.RunFrames(30);  // the camera settles
    }

    /// Moves an object still to find onto the line of sight through `point`, so that a tap there
    /// would meet it; returns it.
    game::Objects_Hidden* HideUnder(glm::vec2 point) const {
        // Needs at least one object still to find. Each call takes the front of the list, so the
        // same object is moved again until it has been found.
        game::Objects_Hidden* object = level->objs_Hidden.front();
        const engine::Ray ray = engine::Camera::main()->ScreenPointToRay(glm::vec3(point, 0.0f));
        const glm::vec3 centre = object->collider->bounds().center;
        // The point on the ray nearest the collider's centre, which keeps the object's depth. With
        // the origin at (0,0,0), direction (0,0,1) and centre (2,1,5), the dot product is 5 and
        // the point is (0,0,5).
        const glm::vec3 onLine = ray.GetPoint(glm::dot(centre - ray.origin, ray.direction));
        // Shifts the object by the offset of its collider, here (-2,-1,0), because the collider's
        // centre need not be at the transform's position.
        object->transform().SetPosition(object->transform().position() + onLine - centre);
        return object;
    }
    /// Whether the game's tap search would find something under `point`.
    static bool SomethingToFindUnder(glm::vec2 point) {
        // Looks through all hits, not just the nearest, so an object behind furniture counts too.
        // UI plays no part here; OverUi answers that separately.
        const engine::Ray ray = engine::Camera::main()->ScreenPointToRay(glm::vec3(point, 0.0f));
        for (const engine::RaycastHit& hit : engine::Physics::SphereCastAll(ray, 0.2f))
            if (hit.collider->gameObject().GetComponent<game::Objects_Hidden>()) return true;
        return false;
    }
    bool OverUi(glm::vec2 point) const { return world.Get<engine::UiSystem>()->IsPointerOverUi(point); }

    // Three frames are enough to play a tap and few enough that four taps, 12 frames, fit well
    // inside one second.
    void Tap(glm::vec2 point) {
        world.Get<engine::InputSystem>()->scripted().Tap(point);
        world.RunFrames(3);
    }
    // The copy keeps the full set-up list while the other list shrinks with each find: 5 in the
    // copy and 4 left means 1 found.
    size_t Found() const { return level->objs_Hidden_Copy.size() - level->objs_Hidden.size(); }
};

TEST(HudPress, APressOnEachHudButtonOrTheOpenSettingsPanelFindsNothingAndCostsNothing) {
    engine::World world;
    PlayingLevel play(world);
    CanvasManager& hud = *play.hud;
    struct Row {
        const char* what;
        std::function<glm::vec2()> point;
        // `before` opens what the press needs and `after` undoes what it caused, so that each row
        // starts from a running level.
        std::function<void()> before, after;
    };
    // The points are functions because an element's centre is only read once `before` and a frame
    // have run. The first three presses open something that `after` closes. The last lands on the
    // open panel outside its window and changes nothing, so its panel is toggled by the row
    // itself.
    const Row rows[] = {
        {"pause button", [&] { return CentreOf(*Child(hud.hUD, "PauseButton")); }, [] {}, [&] { hud.Resume(); }},
        {"settings button", [&] { return CentreOf(*Child(hud.hUD, "SettingsButton")); }, [] {},
         [&] { hud.SettingToggle(); }},
        {"hint button", [&] { return CentreOf(*Child(hud.hintParent, "HintButton")); }, [] {},
         [] { GameHandler::instance->hintsManager->Close(); }},
        {"settings panel around its window",
         [] { return glm::vec2(0.5f * float(engine::Screen::width), 0.15f * float(engine::Screen::height)); },
         [&] { hud.SettingToggle(); }, [&] { hud.SettingToggle(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.before();
        world.Frame();
        const glm::vec2 point = row.point();
        play.HideUnder(point);
        // Both conditions must hold for the row to mean anything: an object the tap would find,
        // and UI lying over it. Without either, finding nothing would be no proof.
        ASSERT_TRUE(play.SomethingToFindUnder(point));
        ASSERT_TRUE(play.OverUi(point));
        const size_t found = play.Found();
        const float clock = play.level->timer->remainingTime;
        const size_t penalties = engine::LogCapture::Count(kPenaltyLine);

        play.Tap(point);
        EXPECT_EQ(play.Found(), found);
        EXPECT_TRUE(play.touch->clickTimeList.empty()) << "the press is no tap";
        EXPECT_EQ(engine::LogCapture::Count(kPenaltyLine), penalties);
        // Half a second allows for the clock's normal run during the tap.
        EXPECT_GT(play.level->timer->remainingTime, clock - 0.5f);
        row.after();
        EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    }
    // Still closed at the end only if each toggle above was matched by a second one.
    EXPECT_FALSE(hud.settings->activeSelf());
}

TEST(HudPress, FourQuickPressesOnTheSettingsCostNothingAndATapOnTheRoomStillFinds) {
    engine::World world;
    PlayingLevel play(world);
    CanvasManager& hud = *play.hud;
    const float clock = play.level->timer->remainingTime;
    // Game time, not wall time, so the one-second limit and the expected clock below do not depend
    // on the speed of the machine.
    const double start = engine::Time::time;

    play.Tap(CentreOf(*Child(hud.hUD, "SettingsButton")));
    ASSERT_TRUE(hud.settings->activeSelf());
    for (const char* toggle : {"Window/SoundToggle", "Window/VibrationToggle", "Window/Close"})
        play.Tap(CentreOf(*Child(hud.settings, toggle)));
    ASSERT_LT(engine::Time::time - start, 1.0) << "four presses within one second";
    EXPECT_FALSE(hud.settings->activeSelf());
    // Both settings default to 1, so a stored 0 shows that each toggle was really hit.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound", 1), 0) << "the toggles took the presses";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Vibration", 1), 0);
    EXPECT_EQ(engine::LogCapture::Count(kPenaltyLine), 0u);
    EXPECT_TRUE(play.touch->canTouch);
    EXPECT_EQ(play.touch->redBG.get(), nullptr) << "no red flash";
    // The clock goes on running with the settings open, so it must have lost just the time played:
    // after 0.2 s it should read 0.2 s less, give or take 0.05 s.
    EXPECT_NEAR(play.level->timer->remainingTime, clock - float(engine::Time::time - start), 0.05f);

    // Where no UI covers the room, a tap finds what is there.
    const glm::vec2 room(0.5f * float(engine::Screen::width), 0.5f * float(engine::Screen::height));
    // Guards the counter-check: with UI over the middle of the screen, the tap would be swallowed
    // like the others.
    ASSERT_FALSE(play.OverUi(room));
    game::Objects_Hidden* object = play.HideUnder(room);
    play.Tap(room);
    EXPECT_EQ(play.Found(), 1u);
    EXPECT_FALSE(object->collider->enabled());
    // One entry, not five: the four presses on the settings left no trace in the list used for
    // counting rapid taps.
    EXPECT_EQ(play.touch->clickTimeList.size(), 1u);
}

}  // namespace
