/*
 * Builds a small playable level in code, with its HUD, camera, handlers and candidate objects
 * wired by hand, so that tests need no scene file. Build creates everything in the caller's world
 * and returns pointers to it without running a frame, which lets a test change fields or add
 * components before StartPlay. After that, tests drive the level through scripted taps aimed by
 * projecting objects onto the screen. The world holds the objects, so it must outlive the returned
 * level.
 */
#include "game/levels/hidden/HiddenLevel.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ResourceCache.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/ReviveManager.h"
#include "game/camera/CameraMotionControls.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/hidden/Guide.h"
#include "game/levels/hidden/Hints.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"
#include "game/levels/hidden/Timer.h"
#include "game/levels/hidden/TouchHandler.h"
#include "engine/ui/AnimationClip.h"

namespace hidden_test {
namespace {

// The parent must not be null, since its transform is read. Active by default; panels that the
// game opens later pass false.
engine::SceneObject* UiObject(engine::World& world, const std::string& name, engine::SceneObject* parent,
                              bool active = true) {
    engine::SceneObject* o = world.CreateObject(name, &parent->transform());
    o->AddComponent<engine::RectTransform>();
    o->SetActive(active);
    return o;
}

// Gives the animator a single state named after its clip, so the same string serves to load the
// clip and to name the state.
engine::Animator* AddAnimator(engine::SceneObject& o, const std::string& clip) {
    auto* animator = o.AddComponent<engine::Animator>();
    engine::AnimatorState state;
    state.name = clip;
    state.clip = engine::Resources::Load<engine::AnimationClip>(clip);
    animator->states.push_back(state);
    return animator;
}

game::CanvasManager* BuildHud(engine::World& world) {
    engine::SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* hud = canvas->AddComponent<game::CanvasManager>();
    // The result, pause, settings and revive panels start hidden, so a test that finds one active
    // knows the game opened it.
    hud->levelComplete = UiObject(world, "LevelComplete", canvas, false);
    hud->levelFailed = UiObject(world, "LevelFailed", canvas, false);
    hud->pausePanel = UiObject(world, "Pause", canvas, false);
    hud->settings = UiObject(world, "Settings", canvas, false);
    hud->hUD = UiObject(world, "HUD", canvas);
    hud->revive = UiObject(world, "Revive", canvas, false);
    hud->hintParent = UiObject(world, "Hints", canvas);
    hud->hintPopup = UiObject(world, "HintPopup", canvas, false);

    hud->objective = UiObject(world, "Objective", canvas, false);
    // The text and the icon hang under the objective panel, so that panel has to exist first, and
    // they stay out of sight while it is hidden.
    hud->objectiveText = UiObject(world, "ObjectiveText", hud->objective)->AddComponent<engine::Text>();
    hud->objectiveIcon = UiObject(world, "ObjectiveIcon", hud->objective)->AddComponent<engine::Image>();

    hud->TimerObj = UiObject(world, "Timer", canvas, false);
    engine::SceneObject* clock = UiObject(world, "TimerText", hud->TimerObj);
    clock->GetComponent<engine::RectTransform>()->anchoredPosition = {0.0f, 800.0f};
    hud->timerText = clock->AddComponent<engine::Text>();
    hud->timerText->raycastTarget = false;  // as in the game's HUD: presses go through the clock
    // Disabled at first, so the clip does not play until something enables the animator.
    AddAnimator(*clock, "timer_deduct")->SetEnabled(false);
    // Placed on TimerObj and not on the text below it, because Build fetches the Timer from there.
    auto* timer = hud->TimerObj->AddComponent<game::Timer>();
    timer->timerAudio = hud->TimerObj->AddComponent<engine::AudioSource>();
    // Together with the loop this gives a tick that is silent until started and then repeats until
    // stopped.
    timer->timerAudio->playOnAwake = false;
    timer->timerAudio->loop = true;
    timer->timerAudio->clip = engine::Resources::Load<engine::AudioClip>("tick");

    engine::SceneObject* pointer = UiObject(world, "HintPointer", canvas);
    pointer->GetComponent<engine::RectTransform>()->anchoredPosition = {-400.0f, -800.0f};
    hud->hintPointer = pointer->AddComponent<engine::Image>();
    pointer->AddComponent<engine::Animator>();  // its idle pulse would only blur the scale checks
    return hud;
}

// Makes one findable cube. It is left inactive, as its variant will be, so a test that bypasses
// the level's set-up has to switch on both.
engine::SceneObject* Candidate(engine::World& world, engine::SceneObject* parent, int index) {
    engine::SceneObject* o = world.CreateObject("Candidate " + std::to_string(index), &parent->transform());
    // A grid in front of the camera, far enough apart that one tap meets one object.
    const int column = index % 4, row = index / 4;
    // Four to a row, 1.2 units apart. Index 5 falls in column 1 of row 1, which is at (-0.6,
    // -1.2).
    o->transform().SetLocalPosition({-1.8f + 1.2f * float(column), -2.4f + 1.2f * float(row), 0.0f});
    o->transform().SetLocalScale(glm::vec3(0.3f));
    o->AddComponent<engine::MeshRenderer>()->mesh = engine::Primitives::Cube();
    // The collider gives taps and blasts something to hit; the mesh alone is just for show.
    o->AddComponent<engine::BoxCollider>();
    engine::SceneObject* ghost = world.CreateObject("Ghost", &o->transform());
    ghost->SetActive(false);
    o->SetActive(false);
    return o;
}

}  // namespace

engine::WorldOptions Options() { return engine::WorldOptions{}; }

HiddenLevel HiddenLevel::Build(engine::World& world, const LevelLayout& layout) {
    HiddenLevel level{.world = world};

    engine::SceneObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    level.camera = cameraObject->AddComponent<engine::Camera>();
    level.camera->orthographic = true;
    level.camera->orthographicSize = 5.0f;
    auto* controls = cameraObject->AddComponent<game::CameraMotionControls>();
    controls->autoRotate = false;  // a still camera keeps the objects where the taps aim
    controls->zAxisDistance = 10.0f;
    // Equal ends pin the zoom at 5, so screen positions stay the same while a test taps.
    controls->cameraZoomRangeOrtho = {5.0f, 5.0f};

    level.light = world.CreateObject("Sun")->AddComponent<engine::Light>();
    level.hud = BuildHud(world);
    // The timer's object is still inactive here, but its component can be fetched all the same.
    level.timer = level.hud->TimerObj->GetComponent<game::Timer>();

    engine::SceneObject* iconRow = UiObject(world, "Icons", level.hud->hUD);
    level.iconRow = iconRow;
    // An inactive template under the icon row, handed to the game handler as its iconsPrefab.
    engine::SceneObject* iconPrefab = UiObject(world, "IconPrefab", iconRow, false);
    iconPrefab->AddComponent<engine::Image>();

    engine::SceneObject* reviveObject = world.CreateObject("ReviveOffer");
    // Made inactive before the component is added, so the manager does not begin on a live object.
    // The guide below is handled the same way.
    reviveObject->SetActive(false);
    level.revive = reviveObject->AddComponent<game::ReviveManager>();

    level.gameHandler = world.CreateObject("GameHandler")->AddComponent<game::GameHandler>();
    level.gameHandler->levelType = layout.type;
    level.gameHandler->iconsPrefab = iconPrefab;
    level.gameHandler->reviveManager = level.revive;
    level.gameHandler->hintsManager = world.CreateObject("HintsManager")->AddComponent<game::Hints>();
    engine::SceneObject* guide = world.CreateObject("Guide");
    guide->SetActive(false);
    level.gameHandler->userGuide = guide->AddComponent<game::Guide>();

    engine::SceneObject* room = world.CreateObject("Room");
    level.level = room->AddComponent<game::Level_Handler>();
    level.level->objectsToBeFound = layout.objectsToBeFound;
    level.level->levelTime = layout.levelTime;
    // Each entry is the number of candidates in one variant: {3} makes one variant of three, {2,
    // 4} would make two variants.
    for (size_t k = 0; k < layout.candidates.size(); ++k) {
        engine::SceneObject* parent = world.CreateObject("Variant " + std::to_string(k), &room->transform());
        for (int i = 0; i < layout.candidates[k]; ++i) Candidate(world, parent, i);
        parent->SetActive(false);
        engine::SceneObject* env = world.CreateObject("Environment " + std::to_string(k), &room->transform());
        env->SetActive(false);
        level.variants.push_back(parent);
        level.environments.push_back(env);
        // The handler's three lists run in parallel, one object parent, environment and icon for
        // each variant, so they must grow together.
        level.level->multipleObjectsParent.push_back(parent);
        level.level->multipleEnvParent.push_back(env);
        level.level->multipleObjectsIcons.push_back(engine::Resources::Load<engine::Sprite>(layout.icon));
    }
    // The first variant is the default. A layout without variants leaves the field as it was,
    // since front() of an empty vector is undefined.
    if (!level.variants.empty()) level.level->findableObjects = level.variants.front();
    return level;
}

// The first frame lets the new components start before the level uses them, and the second lets
// what StartGamePlay changed take effect before a test looks.
void HiddenLevel::StartPlay() {
    world.Frame();
    level->StartGamePlay();
    world.Frame();
}

// Returns a copy, so a test can keep the original order while found or exploded objects drop out
// of the level's list.
std::vector<game::Objects_Hidden*> HiddenLevel::Hidden() const {
    std::vector<game::Objects_Hidden*> out;
    for (game::Objects_Hidden* o : level->objs_Hidden) out.push_back(o);
    return out;
}

// Read from the handler at the time of the call, not stored by Build, so it reflects what the
// handler holds now.
game::TouchHandler* HiddenLevel::touch() const { return gameHandler->touchHandler; }

engine::ScriptedInput& HiddenLevel::input() const { return world.Get<engine::InputSystem>()->scripted(); }

// Projects the object's position and drops the depth. The point is good while neither camera nor
// object moves, so ask for it just before tapping.
glm::vec2 HiddenLevel::ScreenPointOf(const engine::SceneObject& object) const {
    return glm::vec2(camera->WorldToScreenPoint(object.transform().position()));
}

// A fixed screen position, not worked out from the objects: moving the grid, the camera or the HUD
// could put something under it.
glm::vec2 HiddenLevel::EmptyPoint() const { return {540.0f, 1800.0f}; }

// Runs frames until the scripted input is used up, for at most 10 s, then one more so the game can
// react to the last event.
void HiddenLevel::RunInput() {
    world.RunUntil([&] { return input().Idle(); }, 10.0f);
    world.Frame();
}

// Queuing a tap does nothing by itself; it is played out by the frames that RunInput runs, so the
// tap is over when this returns.
void HiddenLevel::Tap(glm::vec2 point) {
    input().Tap(point);
    RunInput();
}

}  // namespace hidden_test
