/*
 * Follows a match level from setting out its objects to winning, failing or being revived.
 * MatchScene::Load starts a level, with an optional function that adjusts the handler first, and
 * the tests then drop pairs on the station or set the game state themselves. Results are read from
 * three places: GameHandler's static state, the canvas panels and texts, and the stored player
 * preferences. Preferences and handler settings must be in place before the level starts or ends,
 * as they decide what it builds and what it stores.
 */
#include <cstdio>

#include <gtest/gtest.h>

#include <set>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/hidden/Timer.h"
#include "game/levels/match/DragRigidbody.h"
#include "game/levels/match/MatchCamera.h"
#include "game/levels/match/MatchObjects.h"
#include "game/levels/match/MatchObjectsHandler.h"
#include "game/levels/match/MatchScene.h"

using game::GameHandler;
using game::GameState;
using match_test::MatchScene;

namespace {

// Compares each axis separately and counts the borders as inside, so a box that is flat along one
// axis can still hold points.
bool Inside(const glm::vec3& p, const glm::vec3& lo, const glm::vec3& hi) {
    return glm::all(glm::greaterThanEqual(p, lo)) && glm::all(glm::lessThanEqual(p, hi));
}

TEST(MatchObjectsHandler, PutsTwoObjectsOfEachChosenKindAtRandomPointsOfTheScatterBox) {
    engine::World world(match_test::Options());
    // Seeded before the scene loads, so that the choice of kinds and their positions is the same
    // on every run.
    engine::Random::SeedSession(match_test::kSeed);
    world.Scenes().LoadNow(test::SceneIndex(world, "scenes/match1.json"));
    auto* handler = world.FindObjectOfType<game::MatchObjectsHandler>();
    ASSERT_EQ(handler->objectsParent->transform().childCount(), 10);
    // Set after loading but before the first frame, which is when the handler makes its objects.
    // Four kinds give the eight children expected below.
    handler->objectsAllowed = 4;
    world.Frame();

    engine::SceneObject* holder = engine::Find("Active Object Holder");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->transform().childCount(), 8);
    // The multiset keeps repeated names, so that two per kind can be counted, while the set merges
    // equal points and would hold fewer than 8 if two objects shared one.
    std::multiset<std::string> names;
    std::set<std::vector<float>> points;
    for (engine::Transform* child : holder->transform().children()) {
        names.insert(child->gameObject().name);
        const glm::vec3 p = child->position();
        EXPECT_TRUE(Inside(p, handler->minRandomRange, handler->maxRandomRange)) << child->gameObject().name;
        points.insert({p.x, p.y, p.z});
    }
    EXPECT_EQ(points.size(), 8u) << "each object at its own point";
    ASSERT_EQ(handler->activeObjects.size(), 4u);
    for (engine::SceneObject* kind : handler->activeObjects) EXPECT_EQ(names.count(kind->name), 2u) << kind->name;
    // Together with the count of two for each active kind, four distinct names among eight objects
    // leave no room for an unchosen kind.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 4u);
    EXPECT_EQ(GameHandler::gameState, GameState::LevelObjective);
    EXPECT_EQ(game::CanvasManager::instance->objectiveText->text, "Match The Objects");
    // The target is padded to two digits, so 7 would read "00/07". That takes six characters with
    // the terminator and fits the eight reserved.
    char target[8];
    std::snprintf(target, sizeof target, "00/%02d", handler->objectToCollect);
    EXPECT_EQ(game::CanvasManager::instance->objectMatchTarget_Text->text, target);
}

TEST(MatchObjectsHandler, AlwaysLeavesOneCandidateOutOfPlay) {
    // The scene has ten candidates, so asking for 10 or for 12 must both come down to 9 kinds, and
    // with two objects of each that makes 18.
    for (int allowed : {10, 12}) {
        engine::World world(match_test::Options());
        MatchScene scene = MatchScene::Load(world, [&](game::MatchObjectsHandler& h) { h.objectsAllowed = allowed; });
        EXPECT_EQ(scene.handler->objectsAllowed, 9) << allowed;
        EXPECT_EQ(scene.handler->activeObjects.size(), 9u) << allowed;
        EXPECT_EQ(scene.Objects().size(), 18u) << allowed;
    }
}

TEST(MatchObjectsHandler, CompletesAtTheObjectivesPairOrWhenEveryKindIsMatched) {
    struct Case {
        int toCollect;
        int pairsMatchedWhenWon;
        const char* counter;
    };
    // Five kinds are in play. A target of 3 is won at the third pair with two kinds left over; a
    // target of 7 cannot be reached, so the fifth pair wins with the counter at "05/07".
    for (const Case c : {Case{3, 3, "03/03"}, Case{7, 5, "05/07"}}) {
        engine::World world(match_test::Options());
        MatchScene scene = MatchScene::Load(world, [&](game::MatchObjectsHandler& h) {
            h.objectsAllowed = 5;
            h.objectToCollect = c.toCollect;
        });
        const auto pairs = scene.Pairs();
        ASSERT_EQ(pairs.size(), 5u);
        int matched = 0;
        for (const auto& pair : pairs) {
            ASSERT_EQ(pair.size(), 2u);
            scene.DropOnStation(*pair[0]);
            scene.DropOnStation(*pair[1]);
            ++matched;
            // Stops at the first win, so matched holds the number of pairs it took.
            if (GameHandler::gameState == GameState::LevelComplete) break;
        }
        EXPECT_EQ(matched, c.pairsMatchedWhenWon) << c.toCollect;
        EXPECT_EQ(GameHandler::gameState, GameState::LevelComplete);
        EXPECT_EQ(game::CanvasManager::instance->objectMatchTarget_Text->text, c.counter);
    }
}

TEST(MatchObjectsHandler, AWinPaysTenAdvancesTheLevelAndShowsThePanelTwoSecondsAfterTheLastPair) {
    engine::World world(match_test::Options());
    // The two values differ on purpose: 3 must become 4 and 4 must become 5, which shows that each
    // is raised from its own value and not copied from the other.
    engine::PlayerPrefs::SetInt("LevelSelected", 3);
    engine::PlayerPrefs::SetInt("LevelCompleted", 4);
    engine::PlayerPrefs::SetInt("Tutorial", 1);  // a player past the tutorial: no level shift
    MatchScene scene = MatchScene::Load(world, [](game::MatchObjectsHandler& h) {
        h.objectsAllowed = 1;
        h.objectToCollect = 1;
    });
    const auto pair = scene.Pairs().at(0);
    scene.DropOnStation(*pair[0]);
    scene.PutInFront(*pair[1]);
    // Dragged frame by frame instead of through DropOnStation, so the loop stops on the frame of
    // the win and the panel's delay is measured from there.
    scene.input().Drag(scene.ScreenPointOf(pair[1]->colliders[0]->bounds().center), scene.Seat(), 0.6f);
    for (int frame = 0; frame < 60 && GameHandler::gameState != GameState::LevelComplete; ++frame) world.Frame();
    ASSERT_EQ(GameHandler::gameState, GameState::LevelComplete) << "at once, as the second object enters";
    engine::SceneObject* panel = game::CanvasManager::instance->levelComplete;
    // The two runs add up to 1.9 and 2.1 seconds, which puts the panel's appearance between them.
    world.RunSeconds(1.9f);
    EXPECT_FALSE(panel->activeSelf());
    world.RunSeconds(0.2f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerCash", 0), 10);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelSelected", 1), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelCompleted", 0), 5);
    EXPECT_FALSE(scene.pointer()->isCamActive) << "no more drags once the level has ended";
}

TEST(MatchObjectsHandler, AReviveAddsFiftySecondsAndPlayGoesOn) {
    engine::World world(match_test::Options());
    MatchScene scene = MatchScene::Load(world);
    game::Timer* timer = scene.handler->timer;
    ASSERT_NE(timer, nullptr);
    // Half a second is left and a full second is run, so the clock runs out and the game offers a
    // revive.
    timer->remainingTime = 0.5f;
    world.RunSeconds(1.0f);
    ASSERT_EQ(GameHandler::gameState, GameState::Revive);
    EXPECT_TRUE(game::CanvasManager::instance->revive->activeSelf());
    scene.handler->Revive();
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    // Nothing was left on the clock, so the 50 added seconds are the whole of it.
    EXPECT_NEAR(timer->remainingTime, 50.0f, 0.6f);
    EXPECT_FALSE(game::CanvasManager::instance->revive->activeSelf());
    world.RunSeconds(1.0f);
    EXPECT_NEAR(timer->remainingTime, 49.0f, 0.6f) << "the clock runs again";
}

TEST(MatchObjectsHandler, AFailedLevelStoresNothingAndRestartAfterAWinReplaysTheSameLevel) {
    {
        engine::World world(match_test::Options());
        engine::PlayerPrefs::SetInt("LevelSelected", 3);
        MatchScene::Load(world);
        // The state is set directly and StateManager called by hand, which brings on the end of
        // the level without playing it.
        GameHandler::gameState = GameState::LevelFailed;
        GameHandler::instance->StateManager();
        EXPECT_TRUE(game::CanvasManager::instance->levelFailed->activeSelf());
        // The level chosen before is still 3 and no cash is paid, unlike after a win.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelSelected", 1), 3);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerCash", 0), 0);
    }
    engine::World world(match_test::Options());
    engine::PlayerPrefs::SetInt("LevelSelected", 3);
    MatchScene::Load(world);
    GameHandler::gameState = GameState::LevelComplete;
    GameHandler::instance->StateManager();
    // The win has already moved the stored level from 3 to 4, so RestartScene must step it back to
    // 3 for the same level to be played again.
    ASSERT_EQ(engine::PlayerPrefs::GetInt("LevelSelected", 1), 4);
    game::CanvasManager::instance->RestartScene();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelSelected", 1), 3);
}

}  // namespace
