/*
 * Takes levels built in code through their whole course: choosing the variant and objects,
 * announcing the objective, play, and then a win, a time-out or a failure with its rewards, stored
 * progress and analytics. Most tests set PlayerPrefs first, build a HiddenLevel, start play, and
 * then call finds or level methods directly and step the clock. The prefs have to come before the
 * build because the level reads its variant and number from them. Outcomes are read from the
 * static game state, the HUD panels, the prefs, the log and the event log. Delays are checked by
 * stopping just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/sdk/EventLog.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsBootstrap.h"
#include "engine/sdk/ProgressionSdk.h"
#include "game/camera/CameraMotionControls.h"
#include "game/core/GameHandler.h"
#include "game/core/Progress.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/hidden/HiddenLevel.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"
#include "game/levels/hidden/Timer.h"
#include "game/levels/hidden/Hints.h"
#include "game/ads/ReviveManager.h"

using engine::PlayerPrefs;
using game::GameHandler;
using game::GameState;
using hidden_test::HiddenLevel;
using hidden_test::LevelLayout;

namespace {

// Adds up booleans over the direct children only, using each child's own flag, so a child of an
// inactive parent still counts if its own flag is set.
int ActiveChildren(engine::SceneObject& parent) {
    int n = 0;
    for (engine::Transform* child : parent.transform().children()) n += child->gameObject().activeSelf();
    return n;
}

// Hidden() returns its own vector, so the loop is not disturbed when finds shrink the level's
// list. All finds fall in one frame, and the win follows from the last.
void FindAll(HiddenLevel& level) {
    for (game::Objects_Hidden* o : level.Hidden()) o->ObjectFound();
}

bool CameraCanControl() { return GameHandler::instance->cameraControls->canControl; }

/// The events sent so far as (sdk, event, params).
std::vector<nlohmann::json> Events() {
    std::vector<nlohmann::json> out;
    // Each log line is a JSON document of its own; a malformed line makes parse throw and the test
    // fail.
    for (const std::string& line : engine::EventLog::Lines()) out.push_back(nlohmann::json::parse(line));
    return out;
}

// Gives one line per event, such as: social LevelStarted {"level":3}. The params are dumped with
// their keys in sorted order, so plain string comparison is stable.
std::vector<std::string> EventSummaries() {
    std::vector<std::string> out;
    for (const nlohmann::json& e : Events())
        out.push_back(e["sdk"].get<std::string>() + " " + e["event"].get<std::string>() + " " + e["params"].dump());
    return out;
}

}  // namespace

TEST(LevelHandler, StoredVariantIsClampedAndStepsOnAfterAWin) {
    struct Case {
        // With three variants, `played` is the stored value clamped to 0..2 and a win stores
        // (played + 1) % 3. A stored -3 thus plays 0 and stores 1, just as a stored 0 does.
        int stored, played, storedAfterWin;
    };
    // Three variants: 7 plays the last and wraps; 1 plays 1 and stores 2; 2 stores 0 again.
    for (const Case c : {Case{7, 2, 0}, Case{1, 1, 2}, Case{2, 2, 0}, Case{-3, 0, 1}, Case{0, 0, 1}}) {
        SCOPED_TRACE("stored variant " + std::to_string(c.stored));
        engine::World world(hidden_test::Options());
        PlayerPrefs::SetInt("LevelSelected", 1);
        PlayerPrefs::SetInt("LevelVariantOldUser", 1);
        PlayerPrefs::SetInt("LevelVariant1", c.stored);
        // One entry per variant, so this builds three. The sizes differ, but each holds at least
        // the default five objects to find.
        HiddenLevel level = HiddenLevel::Build(world, LevelLayout{.candidates = {6, 7, 8}});
        level.StartPlay();

        EXPECT_EQ(level.level->levelVariant, c.played);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(level.variants[size_t(k)]->activeSelf(), k == c.played) << "variant " << k;
            EXPECT_EQ(level.environments[size_t(k)]->activeSelf(), k == c.played) << "environment " << k;
        }
        EXPECT_EQ(level.level->findableObjects.get(), level.variants[size_t(c.played)]);
        EXPECT_EQ(level.level->levelSelectedAtStart, 1);
        // Keeps the value as it was stored, not the clamped one: for a stored 7 this is 7 while
        // levelVariant is 2.
        EXPECT_EQ(level.level->levelVariantAtStart, c.stored);

        FindAll(level);
        // Progress is stored about 2 s after the win, so 2.5 s is enough.
        world.RunSeconds(2.5f);
        // The fallback -99 tells a missing key from a stored 0, which is a valid variant.
        EXPECT_EQ(PlayerPrefs::GetInt("LevelVariant1", -99), c.storedAfterWin);
        EXPECT_EQ(PlayerPrefs::GetInt("LevelSelected", -99), 2);
        EXPECT_EQ(PlayerPrefs::GetInt("LevelCompleted", -99), 1);
    }
}

TEST(LevelHandler, PutsExactlyTheObjectsToFindIntoPlayWithHalfTransparentIcons) {
    struct Case {
        int candidates, toFind;
    };
    // The choice of objects is random, so the usual 5 of 12 runs three times. 5 of 5 covers the
    // edge where each candidate is needed.
    for (const Case c : {Case{12, 5}, Case{12, 5}, Case{12, 5}, Case{4, 3}, Case{5, 5}}) {
        SCOPED_TRACE(std::to_string(c.toFind) + " of " + std::to_string(c.candidates));
        engine::World world(hidden_test::Options());
        HiddenLevel level = HiddenLevel::Build(world, LevelLayout{.candidates = {c.candidates}, .objectsToBeFound = c.toFind});
        level.StartPlay();

        engine::SceneObject& variant = *level.variants[0];
        // Counts the whole variant, so a candidate left active without being on the list would
        // show up here.
        EXPECT_EQ(ActiveChildren(variant), c.toFind);
        const std::vector<game::Objects_Hidden*> hidden = level.Hidden();
        ASSERT_EQ(hidden.size(), size_t(c.toFind));
        // A set drops repeats, so equal sizes mean that no object was picked twice.
        EXPECT_EQ(std::set<game::Objects_Hidden*>(hidden.begin(), hidden.end()).size(), size_t(c.toFind));
        for (game::Objects_Hidden* o : hidden) {
            EXPECT_TRUE(o->gameObject().activeInHierarchy());
            EXPECT_EQ(o->transform().parent(), &variant.transform());
            EXPECT_EQ(o->level_Handler.get(), level.level);
        }
        ASSERT_EQ(level.level->objs_Hidden_Copy.size(), hidden.size());
        // The order matters as well as the content: an object's place in this copy is also the
        // place of its icon.
        for (size_t i = 0; i < hidden.size(); ++i) EXPECT_EQ(level.level->objs_Hidden_Copy[i].get(), hidden[i]);

        const auto& icons = level.level->hiddeenObjectsIconCopy;
        ASSERT_EQ(icons.size(), size_t(c.toFind));
        // Each object needs an icon of its own. One shared icon would light up for several finds
        // at once.
        std::set<engine::Image*> distinct;
        for (engine::Image* icon : icons) {
            distinct.insert(icon);
            EXPECT_TRUE(icon->gameObject().activeSelf());
            EXPECT_EQ(icon->transform().parent(), &level.iconRow->transform());
            ASSERT_NE(icon->sprite, nullptr);
            EXPECT_EQ(icon->sprite->name, "cup");
            EXPECT_EQ(icon->color, glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
        }
        EXPECT_EQ(distinct.size(), icons.size());
        // The prefab is only the pattern for the icons; left visible, it would look like one more
        // object to find.
        EXPECT_FALSE(GameHandler::instance->iconsPrefab->activeSelf());
    }
}

TEST(LevelHandler, ObjectiveNamesTheCountToFindAndTheIconInCapitals) {
    struct Case {
        game::LevelType type;
        int toFind;
        const char* text;
    };
    using game::LevelType;
    for (const Case c : {Case{LevelType::GenericLevel, 5, "FIND 5 CUP"}, Case{LevelType::BombLevel, 5, "DIFFUSE 5 CUP"},
                         Case{LevelType::GenericLevel, 3, "FIND 3 CUP"}, Case{LevelType::BombLevel, 7, "DIFFUSE 7 CUP"}}) {
        SCOPED_TRACE(c.text);
        engine::World world(hidden_test::Options());
        // Seven to find still fits, because the default layout has 12 candidates.
        HiddenLevel level = HiddenLevel::Build(world, LevelLayout{.type = c.type, .objectsToBeFound = c.toFind});
        // Runs a single frame instead of StartPlay, which would go on into play and close the
        // objective banner.
        world.Frame();
        EXPECT_EQ(GameHandler::gameState, GameState::LevelObjective);
        // The verb comes from the level type, the number from the layout and the noun from the
        // icon's name in capitals: a bomb level with 7 to find and the icon "cup" gives "DIFFUSE 7
        // CUP".
        EXPECT_EQ(level.hud->objectiveText->text, c.text);
        EXPECT_EQ(level.hud->objectiveIcon->sprite, level.level->multipleObjectsIcons[0]);
        EXPECT_TRUE(level.hud->objective->activeSelf());
        EXPECT_FALSE(CameraCanControl()) << "the camera stays frozen until play starts";
    }
}

TEST(LevelHandler, WinningRunsFromLoadingToTheCompletePanelAndTheInterstitial) {
    engine::World world(hidden_test::Options());
    PlayerPrefs::SetInt("PlayerCash", 35);
    HiddenLevel level = HiddenLevel::Build(world);
    // This scene has no ads manager, so each request for an interstitial leaves this line in the
    // log. Later checks compare against the count taken here.
    const size_t adRequests = engine::LogCapture::Count("Adsmanager is Null");

    EXPECT_EQ(GameHandler::gameState, GameState::LevelLoading);
    world.Frame();
    EXPECT_EQ(GameHandler::gameState, GameState::LevelObjective);
    EXPECT_FALSE(level.hud->TimerObj->activeSelf());

    level.level->StartGamePlay();  // the objective banner's animation has ended
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    EXPECT_FALSE(level.hud->objective->activeSelf());
    EXPECT_TRUE(level.hud->TimerObj->activeSelf());
    EXPECT_TRUE(level.timer->isInitialized);
    EXPECT_TRUE(CameraCanControl());
    world.Frame();

    std::vector<game::Objects_Hidden*> hidden = level.Hidden();
    // Finds all but the last object, indices 0 to 3 of 5, and play must go on after each. Writing
    // `i + 1 < size` keeps the unsigned arithmetic from wrapping on an empty list.
    for (size_t i = 0; i + 1 < hidden.size(); ++i) {
        hidden[i]->ObjectFound();
        world.Frame();
        EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    }
    hidden.back()->ObjectFound();
    world.Frame();
    EXPECT_EQ(GameHandler::gameState, GameState::LevelComplete);
    EXPECT_FALSE(level.hud->hintParent->activeSelf());
    EXPECT_TRUE(level.hud->hUD->activeSelf());

    // The panel is due 2 s after the win: still closed at 1.9 s, open at 2.1 s. The payment and
    // the stored progress come with the panel, not with the last find.
    world.RunSeconds(1.9f);
    EXPECT_FALSE(level.hud->levelComplete->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCash"), 35);
    world.RunSeconds(0.2f);
    EXPECT_TRUE(level.hud->levelComplete->activeSelf());
    EXPECT_FALSE(level.hud->TimerObj->activeSelf());
    EXPECT_FALSE(CameraCanControl());
    // A win pays 10, so 35 becomes 45.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCash"), 45);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelSelected"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCompleted"), 1);

    // The interstitial follows about one second after the panel: no request at 2.9 s after the
    // win, exactly one by 3.1 s.
    world.RunSeconds(0.8f);
    EXPECT_EQ(engine::LogCapture::Count("Adsmanager is Null"), adRequests);
    world.RunSeconds(0.2f);
    EXPECT_EQ(engine::LogCapture::Count("Adsmanager is Null"), adRequests + 1);
    EXPECT_EQ(GameHandler::gameState, GameState::LevelComplete);
}

TEST(LevelHandler, ReportsStartAndCompletionToEachAnalyticsChannel) {
    struct Case {
        bool editor, progression;
        // The full list in the order sent, so an extra, missing or reordered event fails the case.
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {false, false,
         {"event LevelPlaying {\"EventlevelStart\":\"3\"}", "social LevelStarted {\"level\":3}",
          "event LevelEnded {\"EventLevelCompleted\":\"3\"}", "social LevelComplete {\"level\":3}"}},
        // Inside the editor the social SDK hears nothing.
        {true, false, {"event LevelPlaying {\"EventlevelStart\":\"3\"}", "event LevelEnded {\"EventLevelCompleted\":\"3\"}"}},
        {false, true,
         {"progression Start {\"progression1\":\"{version}\",\"progression2\":\"3\"}",
          "event LevelPlaying {\"EventlevelStart\":\"3\"}", "social LevelStarted {\"level\":3}",
          "progression Complete {\"progression1\":\"{version}\",\"progression2\":\"3\"}",
          "event LevelEnded {\"EventLevelCompleted\":\"3\"}", "social LevelComplete {\"level\":3}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("editor ") + (c.editor ? "yes" : "no") + ", progression " + (c.progression ? "yes" : "no"));
        engine::WorldOptions options = hidden_test::Options();
        options.developerMode = c.editor;
        engine::World world(options);
        // Two completed levels make this one number 3, the level all expected events carry.
        PlayerPrefs::SetInt("LevelCompleted", 2);
        if (c.progression) engine::ProgressionSdk::Initialize();
        // Has to be up before play starts, or the event channel would drop LevelPlaying.
        world.CreateObject("Analytics")->AddComponent<game::AnalyticsBootstrap>();
        world.Frame();  // its dependency check answers at the start of the next frame
        world.Frame();
        HiddenLevel level = HiddenLevel::Build(world);
        level.StartPlay();
        FindAll(level);
        world.RunSeconds(2.5f);
        std::vector<std::string> expected = c.events;
        // The placeholder is 9 characters long and is replaced at run time, so the expectation
        // follows the application's version. The list is copied first because the cases are const.
        for (std::string& e : expected)
            if (auto at = e.find("{version}"); at != std::string::npos) e.replace(at, 9, engine::Application::version());
        EXPECT_EQ(EventSummaries(), expected);
    }
}

TEST(LevelHandler, EventAnalyticsDropsWhatComesBeforeItsStart) {
    engine::World world(hidden_test::Options());
    HiddenLevel level = HiddenLevel::Build(world);
    level.StartPlay();  // no analytics start-up object in this scene
    // The social channel needs no start-up object and still reports. With no completed level
    // stored, the level is number 1.
    EXPECT_EQ(EventSummaries(), std::vector<std::string>{"social LevelStarted {\"level\":1}"});
}

TEST(LevelHandler, FindingLightsTheIconOfTheObjectsSetUpIndex) {
    engine::World world(hidden_test::Options());
    HiddenLevel level = HiddenLevel::Build(world);
    level.StartPlay();
    // Taken before the first find, so the indices keep their set-up meaning while the level's own
    // list shrinks.
    std::vector<game::Objects_Hidden*> hidden = level.Hidden();
    const auto& icons = level.level->hiddeenObjectsIconCopy;
    // Found from the last to the first, then the middle one last of all.
    const std::vector<size_t> order{4, 1, 3, 0, 2};
    std::set<size_t> found;
    // The order differs from the set-up order on purpose. The first find is index 4 and must light
    // icon 4; an implementation that lit icons in the order of finding would light icon 0.
    for (size_t index : order) {
        hidden[index]->ObjectFound();
        world.Frame();
        found.insert(index);
        for (size_t i = 0; i < icons.size(); ++i)
            EXPECT_EQ(icons[i]->color.a, found.count(i) ? 1.0f : 0.5f) << "icon " << i << " after finding " << index;
    }
}

TEST(LevelHandler, HintAddsFifteenSecondsAndReviveTwentyFive) {
    engine::World world(hidden_test::Options());
    HiddenLevel level = HiddenLevel::Build(world);
    level.StartPlay();

    // No frame runs between this reading and the next, so the clock cannot tick and the gain is
    // exactly 15 s.
    const float before = level.timer->remainingTime;
    level.level->ShowHint();
    EXPECT_FLOAT_EQ(level.timer->remainingTime, before + 15.0f);
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    EXPECT_FALSE(GameHandler::instance->hintsManager->canShowHint_);

    GameHandler::gameState = GameState::Revive;  // time ran out
    // Read again because the hint has already raised the clock.
    const float atTimeOut = level.timer->remainingTime;
    // Opened by hand, since the time-out is only imitated here; without it the check that Revive
    // closes the offer would prove nothing.
    level.hud->revive->SetActive(true);
    level.level->Revive();
    EXPECT_FLOAT_EQ(level.timer->remainingTime, atTimeOut + 25.0f);
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    EXPECT_FALSE(level.hud->revive->activeSelf());
}

TEST(LevelHandler, TimeOutOpensTheReviveOfferAndAReviveResumesWithTwentyFiveSeconds) {
    engine::World world(hidden_test::Options());
    HiddenLevel level = HiddenLevel::Build(world, LevelLayout{.levelTime = 2.0f});
    level.StartPlay();
    ASSERT_TRUE(world.RunUntil([] { return GameHandler::gameState == GameState::Revive; }, 3.0f));
    EXPECT_TRUE(level.revive->gameObject().activeSelf());
    // The clock is not cut off at zero. The frame that ends the time carries it slightly below, by
    // less than one frame of 1/60 s.
    const float overshoot = -level.timer->remainingTime;
    EXPECT_GE(overshoot, 0.0f);
    EXPECT_LT(overshoot, 1.0f / 60.0f);

    level.level->Revive();
    // The 25 s are added to that negative rest: with an overshoot of 0.01 s the clock restarts at
    // 24.99 s and reads 23.99 s a second later.
    EXPECT_FLOAT_EQ(level.timer->remainingTime, 25.0f - overshoot);
    world.RunSeconds(1.0f);
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    EXPECT_NEAR(level.timer->remainingTime, 24.0f - overshoot, 1e-3f);
}

TEST(LevelHandler, AFailedLevelShowsTheFailPanelAndStoresNothing) {
    using game::LevelType;
    struct Case {
        LevelType type;
        float panelAfter;  // seconds from the fail dispatch
        int failReports;
    };
    // Without bombs to set off, a bomb level fails as it does one second after its last bomb;
    // it reports the failure twice, as its bombs start going off and with the panel.
    for (const Case c : {Case{LevelType::GenericLevel, 0.0f, 1}, Case{LevelType::BombLevel, 1.0f, 2}}) {
        SCOPED_TRACE(int(c.type));
        engine::World world(hidden_test::Options());
        HiddenLevel level = HiddenLevel::Build(world, LevelLayout{.type = c.type});
        auto* scenery = world.CreateObject("Shelf")->AddComponent<engine::BoxCollider>();
        // Starts switched off, so that finding it on afterwards shows that the bomb level's
        // failure enabled the colliders in rb_Cols. A generic level has to leave them alone.
        scenery->SetEnabled(false);
        level.level->rb_Cols.push_back(scenery);
        level.StartPlay();
        const size_t adRequests = engine::LogCapture::Count("Adsmanager is Null");

        GameHandler::gameState = GameState::LevelFailed;  // the revive offer was turned down
        // Setting the state does nothing by itself; this call acts on it and starts the failure.
        GameHandler::instance->StateManager();
        EXPECT_FALSE(CameraCanControl());
        EXPECT_EQ(scenery->enabled(), c.type == LevelType::BombLevel);
        // Only the delayed case can be checked beforehand. For a bomb level the panel is closed at
        // 0.95 s and open at 1.05 s, while the generic one may open at once.
        if (c.panelAfter > 0.0f) {
            world.RunSeconds(c.panelAfter - 0.05f);
            EXPECT_FALSE(level.hud->levelFailed->activeSelf());
        }
        world.RunSeconds(0.1f);
        EXPECT_TRUE(level.hud->levelFailed->activeSelf());
        EXPECT_FALSE(level.hud->TimerObj->activeSelf());
        // The interstitial is requested within about a second of the fail panel, and just once
        // even where the failure is reported twice.
        world.RunSeconds(1.0f);
        EXPECT_EQ(engine::LogCapture::Count("Adsmanager is Null"), adRequests + 1);

        int reports = 0;
        for (const std::string& e : EventSummaries()) reports += e == "social LevelFailed {\"level\":1}";
        EXPECT_EQ(reports, c.failReports);
        // The fallbacks are the starting values, so the checks hold both when nothing was written
        // and when the old value remains.
        EXPECT_EQ(PlayerPrefs::GetInt("LevelSelected", 1), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerCash", 0), 0);
    }
}

TEST(LevelHandler, RandomListHoldsDistinctValuesOfTheRange) {
    engine::World world(hidden_test::Options());
    // A bare handler is enough, since the list depends only on the arguments: how many values, the
    // lowest, and the upper bound, which is itself excluded.
    game::Level_Handler* handler = world.CreateObject("Room")->AddComponent<game::Level_Handler>();
    EXPECT_TRUE(handler->GenerateRandomList(0, 0, 12).empty());
    // Asks for as many values as the range from 3 up to but not including 9 holds, so the result
    // must be each of 3 to 8 once. Sorting removes the random order.
    std::vector<int> all = handler->GenerateRandomList(6, 3, 9);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{3, 4, 5, 6, 7, 8}));
    // Asking for more distinct values than the range holds can never be met.
    EXPECT_TRUE(handler->GenerateRandomList(5, 0, 3).empty());
}

TEST(LevelHandler, ARepeatedCompletionPaysAndAdvancesOnce) {
    engine::World world(hidden_test::Options());
    PlayerPrefs::SetInt("PlayerCash", 35);
    // Two variants make a double advance visible: one step from variant 0 stores 1, while a second
    // would wrap around to 0.
    HiddenLevel level = HiddenLevel::Build(world, LevelLayout{.candidates = {12, 12}});
    level.StartPlay();
    FindAll(level);
    world.Frame();
    ASSERT_EQ(GameHandler::gameState, GameState::LevelComplete);

    // Both repeats, now and one second later, fall inside the 2 s wait before the win is paid and
    // stored, when a second run could still be started.
    level.level->CheckLevelStatus();  // e.g. a late find once the level is already won
    world.RunSeconds(1.0f);
    level.level->CheckLevelStatus();
    // Reaches 4 s after the win, beyond the 3 s at which a payment started by the second repeat
    // would have arrived.
    world.RunSeconds(3.0f);
    EXPECT_TRUE(level.hud->levelComplete->activeSelf());
    // One payment of 10 on top of 35; a second would give 55.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCash"), 45);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelSelected"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCompleted"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(game::Progress::LevelVariantKey(1), 0), 1) << "two variants: the second is next";
}
