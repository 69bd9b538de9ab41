/*
 * Runs the game's real HUD template, and some complete scenes, with scripted taps and keys, to
 * check that the parts in the content are wired to the code. LoadHud puts a recording controller
 * for the level kind beside the template and runs the first frame; Tap then presses elements
 * through the input system. What the controllers are told ends up in the shared list calls, which
 * LoadHud empties, while the state is read from the static GameHandler::gameState. Animations and
 * timers advance only as the world is run.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/ReviveManager.h"
#include "game/camera/CameraMotionControls.h"
#include "game/frontend/AudioManager.h"
#include "game/levels/hidden/Hints.h"
#include "game/levels/hidden/Timer.h"
#include "game/frontend/GameSettings.h"
#include "game/frontend/IconRowLayout.h"
#include "game/frontend/LoadingScreen.h"
#include "engine/input/Screen.h"
#include "game/levels/hidden/Level_Handler.h"
#include "support/SceneIndex.h"
#include "support/UiElements.h"

using frontend_test::calls;
using game::CanvasManager;
using game::GameHandler;
using game::GameState;
using game::LevelType;

namespace {

using test::Child;

// Counts lines that start with "error: ". Searching backwards from position 0 can match nowhere
// else, so the same text inside a line does not count.
size_t ErrorLines() {
    size_t n = 0;
    for (const std::string& line : engine::LogCapture::Lines()) n += line.rfind("error: ", 0) == 0;
    return n;
}

/// The game's HUD template in a level of `kind` (with a recording controller, and for a
/// hidden-object level its camera), set up by its first frame.
CanvasManager* LoadHud(engine::World& world, LevelType kind) {
    // Emptied here and again after the first frame, so that a test sees just the calls caused by
    // its own actions.
    calls.clear();
    // A sort level gets no recorder, so its rows expect an empty call list.
    if (kind == LevelType::MatchObjects) {
        world.CreateObject("Match")->AddComponent<frontend_test::RecordingMatch>();
    } else if (kind != LevelType::SortObjects) {
        world.CreateObject("Level")->AddComponent<frontend_test::RecordingLevel>();
        engine::SceneObject* camera = world.CreateObject("Main Camera");
        // The tag marks this object as the level's main camera.
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<game::CameraMotionControls>();
    }
    auto hud = engine::Resources::LoadTemplate("HUD");
    if (!hud || !world.Instantiate(*hud)) return nullptr;
    // The handler exists once the template is instantiated, and the kind has to be set before the
    // next frame, which sets the level up according to it.
    GameHandler::instance->levelType = kind;
    world.Frame();
    calls.clear();
    return CanvasManager::instance;
}

// A player's tap on the middle of an element, through the UI's own press handling.
void Tap(engine::World& world, engine::SceneObject* element) {
    ASSERT_NE(element, nullptr);
    const auto corners = element->GetComponent<engine::RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230).
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    world.Get<engine::InputSystem>()->scripted().Tap(glm::vec2(centre));
    // The scripted tap is played over frames, so a few have to pass before its effects can be
    // checked.
    world.RunFrames(3);
}

TEST(Hud, TheTemplateFillsEveryMemberTheLevelsUse) {
    engine::World world;
    engine::LogCapture::Clear();
    CanvasManager* hud = LoadHud(world, LevelType::GenericLevel);
    ASSERT_NE(hud, nullptr);
    // The message is built only when the check fails, and then at least one line was captured, so
    // back() has an element to return.
    EXPECT_EQ(ErrorLines(), 0u) << engine::LogCapture::Lines().back();
    // ASSERT stops the test at the first missing member, because the checks further down
    // dereference these members.
    for (engine::SceneObject* o : {hud->levelComplete.get(), hud->levelFailed.get(), hud->pausePanel.get(),
                                   hud->TimerObj.get(), hud->settings.get(), hud->hUD.get(), hud->objective.get(),
                                   hud->revive.get(), hud->hintParent.get(), hud->progressBar.get(),
                                   hud->hintPopup.get()})
        ASSERT_NE(o, nullptr);
    for (engine::Text* t : {hud->timerText.get(), hud->objectiveText.get(), hud->playerCash.get(),
                            hud->objectMatchTarget_Text.get()})
        ASSERT_NE(t, nullptr);
    ASSERT_NE(hud->objectiveIcon.get(), nullptr);
    ASSERT_NE(hud->hintPointer.get(), nullptr);
    // With an offset of 1, level 1 is scene 2, after splash and menu.
    EXPECT_EQ(hud->sceneOffset, 1);

    // Only the play buttons and the hint widgets show before the level has begun.
    EXPECT_TRUE(hud->hUD->activeSelf());
    EXPECT_TRUE(hud->hintParent->activeSelf());
    for (engine::SceneObject* o : {hud->levelComplete.get(), hud->levelFailed.get(), hud->pausePanel.get(),
                                   hud->TimerObj.get(), hud->settings.get(), hud->objective.get(), hud->revive.get(),
                                   hud->progressBar.get(), hud->hintPopup.get()})
        EXPECT_FALSE(o->activeSelf()) << o->name;

    // The timer's label carries the disabled animator its "-00:05" copies play.
    auto* animator = hud->timerText->gameObject().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_FALSE(animator->enabled());
    EXPECT_EQ(&hud->timerText->transform().parent()->gameObject(), hud->TimerObj.get());

    GameHandler* handler = GameHandler::instance;
    ASSERT_NE(handler->iconsPrefab.get(), nullptr);
    // The icon serves as a pattern for copies, so it stays hidden. It has to sit under the row
    // layout, which places the copies next to each other.
    EXPECT_FALSE(handler->iconsPrefab->activeSelf());
    EXPECT_NE(handler->iconsPrefab->transform().parent()->gameObject().GetComponent<game::IconRowLayout>(), nullptr);
    // The offer's panel carries the revive manager, and the handler and the level controller must
    // share that one instance.
    EXPECT_EQ(&handler->reviveManager->gameObject(), hud->revive.get());
    EXPECT_EQ(handler->level_Handler->reviveManager.get(), handler->reviveManager.get());
    ASSERT_NE(handler->hintsManager.get(), nullptr);
    EXPECT_EQ(&handler->hintsManager->gameObject(), hud->hintPopup.get());

    game::AudioManager* am = game::AudioManager::am;
    ASSERT_NE(am, nullptr);
    EXPECT_TRUE(am->buttonClickAudio && am->gamePlayAudio && am->mainMenuAudio && am->coinAudio && am->winSound &&
                am->failSound);
    ASSERT_TRUE(am->audioSource && am->levelEndAudio && am->coinAudioSource);
    EXPECT_TRUE(am->audioSource->isPlaying()) << "the level set-up starts the gameplay music";
}

TEST(Hud, TheLongestRowOfIconsToFindStaysOnScreen) {
    engine::World world;
    ASSERT_TRUE(world.Scenes().LoadNow(test::SceneIndex(world, "scenes/cafe.json")));
    // The game state is static, so the wait can read it without an object; 10 seconds leave time
    // for the objective banner before play starts.
    ASSERT_TRUE(world.RunUntil([] { return GameHandler::gameState == GameState::GameStart; }, 10.0f));
    // One more frame lets the row be laid out before the corners are read.
    world.Frame();
    const auto& icons = GameHandler::instance->level_Handler->hiddeenObjectsIconCopy;
    ASSERT_GE(icons.size(), 9u) << "the café asks for the most objects";
    float lastRight = 0.0f;
    for (const auto& icon : icons) {
        const auto corners = icon->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
        EXPECT_GE(corners[0].x, 0.0f);
        EXPECT_LE(corners[2].x, float(engine::Screen::width));
        // The icons are checked in list order. Each left edge must be at or past the right edge of
        // the icon before it: after one ending at x = 120, the next may begin at 120 but not at
        // 119.
        EXPECT_GE(corners[0].x, lastRight) << "side by side, not on top of each other";
        lastRight = corners[2].x;
    }
}

TEST(Hud, ALevelSceneGivesItsKindToTheHudsGameHandler) {
    engine::World world;
    ASSERT_TRUE(world.Scenes().LoadFileNow(std::string(HIDEOUT_TEST_DATA) + "/game/frontend/hud_level.json"));
    ASSERT_NE(GameHandler::instance.get(), nullptr);
    // Checked before the first frame runs, because the set-up in that frame depends on the kind.
    EXPECT_EQ(GameHandler::instance->levelType, LevelType::SortObjects);
    world.Frame();
    EXPECT_EQ(GameHandler::gameState, GameState::InitLevel);
    EXPECT_EQ(ErrorLines(), 0u);
}

// The end of the banner's animation starts play. The generic and bomb controllers get StartLevel
// and the state becomes GameStart; a match controller is told to start but the state is left to
// it, and a sort level stays in LevelObjective.
TEST(Hud, TheObjectiveBannerStartsPlayWhenItsAnimationEnds) {
    struct Row {
        LevelType kind;
        std::vector<std::string> calls;
        GameState after;
    };
    const Row rows[] = {
        {LevelType::GenericLevel, {"StartLevel"}, GameState::GameStart},
        {LevelType::BombLevel, {"StartLevel"}, GameState::GameStart},
        {LevelType::MatchObjects, {"Match.StartGamePlay"}, GameState::LevelObjective},
        {LevelType::SortObjects, {}, GameState::LevelObjective},
    };
    for (const Row& row : rows) {
        engine::World world;
        CanvasManager* hud = LoadHud(world, row.kind);
        ASSERT_NE(hud, nullptr);
        GameHandler::gameState = GameState::LevelObjective;
        hud->objective->SetActive(true);  // as the controller's objective step does
        // Brackets the animation's end: nothing may start by 1.5 seconds, and play must have begun
        // by 2.5.
        world.RunSeconds(1.5f);
        EXPECT_TRUE(calls.empty()) << "play waits for the banner";
        world.RunSeconds(1.0f);
        EXPECT_EQ(calls, row.calls) << "kind " << int(row.kind);
        EXPECT_EQ(GameHandler::gameState, row.after) << "kind " << int(row.kind);
        // The check that the banner is hidden again is made for the generic kind alone.
        if (row.kind == LevelType::GenericLevel) {
            EXPECT_FALSE(hud->objective->activeSelf());
        }
    }
}

TEST(Hud, APenaltyFloatsARedLabelOffTheClock) {
    engine::World world;
    CanvasManager* hud = LoadHud(world, LevelType::GenericLevel);
    ASSERT_NE(hud, nullptr);
    auto* timer = hud->TimerObj->GetComponent<game::Timer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_NE(timer->timerAudio.get(), nullptr);
    hud->TimerObj->SetActive(true);
    // The timer has to be set up before time can be taken off it. A penalty of 5 seconds then adds
    // one label, formatted as minutes and seconds.
    timer->InitTimer();
    timer->DeductTime(5.0f);
    ASSERT_EQ(timer->DeductTimerText.size(), 1u);
    engine::Text* label = timer->DeductTimerText[0];
    EXPECT_EQ(label->text, "-00:05");
    // The label must still show after 0.5 seconds and be gone after 1.1, which places the hiding
    // event of its clip between the two.
    world.RunSeconds(0.5f);
    EXPECT_TRUE(label->gameObject().activeSelf());
    world.RunSeconds(0.6f);
    EXPECT_FALSE(label->gameObject().activeSelf()) << "the clip's last event hides it";
    // The label is a copy of the clock's text, so hiding it must not hide the clock itself.
    EXPECT_TRUE(hud->timerText->gameObject().activeSelf());
}

TEST(Hud, PauseResumeAndSettingsButtons) {
    engine::World world;
    CanvasManager* hud = LoadHud(world, LevelType::GenericLevel);
    ASSERT_NE(hud, nullptr);
    GameHandler::gameState = GameState::GameStart;
    engine::LogCapture::Clear();

    // Going through a tap instead of calling GamePause also proves that the button in the template
    // is bound to it and that nothing covers it.
    Tap(world, Child(hud->hUD, "PauseButton"));
    EXPECT_EQ(calls, std::vector<std::string>{"GamePaused after the interstitial request"});
    EXPECT_EQ(GameHandler::gameState, GameState::GamePaused);
    EXPECT_TRUE(hud->pausePanel->activeSelf());
    EXPECT_FALSE(hud->hUD->activeSelf());

    Tap(world, Child(hud->pausePanel, "Window/Resume"));
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    EXPECT_FALSE(hud->pausePanel->activeSelf());
    EXPECT_TRUE(hud->hUD->activeSelf());

    auto& script = world.Get<engine::InputSystem>()->scripted();
    // The same key pauses or resumes depending on the state, so it is pressed twice, starting from
    // GameStart.
    script.PressKey(engine::Key::Escape);
    world.RunFrames(2);
    EXPECT_EQ(GameHandler::gameState, GameState::GamePaused) << "Escape pauses";
    script.PressKey(engine::Key::Escape);
    world.RunFrames(2);
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart) << "and resumes";
    EXPECT_FALSE(hud->pausePanel->activeSelf());

    Tap(world, Child(hud->hUD, "SettingsButton"));
    ASSERT_TRUE(hud->settings->activeSelf());
    // Starts with sound on, so one tap mutes: the listener's volume drops to 0 and the icon's Off
    // mark appears.
    Tap(world, Child(hud->settings, "Window/SoundToggle"));
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.0f);
    EXPECT_TRUE(Child(hud->settings, "Window/SoundToggle/SoundIcon/Off")->activeSelf());
    Tap(world, Child(hud->settings, "Window/Close"));
    EXPECT_FALSE(hud->settings->activeSelf());
    EXPECT_EQ(engine::LogCapture::Count("error: "), 0u);
}

TEST(Hud, TheReviveOfferShowsTheCashAndClosingItLosesTheLevel) {
    for (LevelType kind : {LevelType::GenericLevel, LevelType::BombLevel, LevelType::MatchObjects}) {
        engine::World world;
        // Stored before the HUD loads, so that the offer finds the amount to display.
        engine::PlayerPrefs::SetInt("PlayerCash", 40);
        CanvasManager* hud = LoadHud(world, kind);
        ASSERT_NE(hud, nullptr);
        GameHandler::gameState = GameState::Revive;  // as the timer does at zero
        // Setting the state does nothing by itself; StateManager acts on it and opens the offer.
        GameHandler::instance->StateManager();
        world.Frame();
        ASSERT_TRUE(hud->revive->activeSelf());
        EXPECT_EQ(hud->playerCash->text, "40");

        Tap(world, Child(hud->revive, "Window/Close"));
        EXPECT_EQ(GameHandler::gameState, GameState::LevelFailed);
        // The controllers are told of the loss under different names. Comparing the complete list
        // also proves that closing the offer reports it once.
        const std::string failed = kind == LevelType::MatchObjects ? "Match.LevelFailed"
                                   : kind == LevelType::BombLevel  ? "OnLevelFailed"
                                                                   : "LevelFailed";
        EXPECT_EQ(calls, std::vector<std::string>{failed});
        EXPECT_FALSE(hud->revive->activeSelf());
    }
}

TEST(Content, TheSplashHandsOverToTheMenuWhosePlayButtonShowsTheLoadingOverlay) {
    engine::World world;
    // The values are stored before the splash loads. The label's "LEVEL 2" comes from one
    // completed level plus 1.
    engine::PlayerPrefs::SetInt("LevelSelected", 2);
    engine::PlayerPrefs::SetInt("LevelCompleted", 1);  // the menu shows levels completed + 1
    engine::PlayerPrefs::SetInt("PlayerCash", 30);
    engine::PlayerPrefs::SetInt("ConsentPopUp", 1);  // accepted on an earlier start
    engine::LogCapture::Clear();
    ASSERT_GE(engine::SceneCount(), 4) << "splash, menu and at least two levels";
    ASSERT_TRUE(world.Scenes().LoadNow(0));
    // The splash must hand over by itself within 3.1 seconds; the extra frame after it lets the
    // menu fill in its texts.
    ASSERT_TRUE(world.RunUntil([] { return engine::ActiveSceneIndex() == 1; }, 3.1f));
    world.Frame();
    auto* page = world.Find("MainPage");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Child(page, "Level")->GetComponent<engine::Text>()->text, "LEVEL 2");
    EXPECT_EQ(Child(world.Find("MainMenuCanvas"), "Cash/Amount")->GetComponent<engine::Text>()->text, "$ 30");

    Tap(world, Child(page, "PlayButton"));
    // The three frames of the tap are enough for the overlay to appear, so the player sees it long
    // before the level has loaded.
    EXPECT_NE(world.FindObjectOfType<game::LoadingScreen>(), nullptr);
    EXPECT_EQ(ErrorLines(), 0u);
}

}  // namespace
