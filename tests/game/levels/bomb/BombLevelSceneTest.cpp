// The shipped bomb levels: what each bomb carries, and a lost level's chain from the first bomb to
// the fail panel in the real rooms.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/frontend/VibratoryMotion.h"
#include "game/levels/bomb/Bomb.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"
#include "support/SceneIndex.h"

using game::GameHandler;
using game::GameState;

namespace {

const char* const kBombScenes[] = {"scenes/bomb1.json", "scenes/bomb2.json"};

// Loads the scene at once, then runs the world until play begins, for at most 10 s. A failed
// ASSERT_TRUE returns from this helper but not from the test that called it.
void PlayScene(engine::World& world, const char* scene) {
    ASSERT_TRUE(world.Scenes().LoadNow(test::SceneIndex(world, scene)));
    ASSERT_TRUE(world.RunUntil([] { return GameHandler::gameState == GameState::GameStart; }, 10.0f));
}

}  // namespace

TEST(BombLevelScene, EveryBombOfEverySetIsLiveAndHasItsViewpointAndEffects) {
    for (const char* scene : kBombScenes) {
        SCOPED_TRACE(scene);
        engine::World world;
        PlayScene(world, scene);
        game::Level_Handler* level = GameHandler::instance->level_Handler;
        EXPECT_EQ(GameHandler::instance->levelType, game::LevelType::BombLevel);
        // The live list holds exactly as many bombs as the level asks for, while the sets checked
        // below may hold more candidates than that.
        EXPECT_EQ(int(level->objs_Hidden.size()), level->objectsToBeFound);
        EXPECT_FALSE(level->rb_Cols.empty());
        for (engine::SceneObject* set : level->multipleObjectsParent) {
            // A set with fewer bombs than the level asks for could not fill the live list. A
            // larger set is fine.
            ASSERT_GE(set->transform().childCount(), level->objectsToBeFound);
            for (int i = 0; i < set->transform().childCount(); ++i) {
                engine::SceneObject& o = set->transform().GetChild(i)->gameObject();
                auto* bomb = o.GetComponent<game::Bomb>();
                ASSERT_NE(bomb, nullptr) << o.name;
                EXPECT_TRUE(bomb->camPos && bomb->blastEffect && bomb->fireEffect && bomb->diffuseEffect) << o.name;
                // The ParticleSystem has to sit on the spark object itself, because GetComponent
                // is asked of that object and not of its children.
                EXPECT_TRUE(bomb->sparkEffect && bomb->sparkEffect->GetComponent<engine::ParticleSystem>()) << o.name;
                EXPECT_GT(bomb->blastRadius, 0.0f);
                EXPECT_NE(o.GetComponent<game::VibratoryMotion>(), nullptr) << o.name;
            }
        }
        // These two fields are checked on the live bombs alone and after play has begun, unlike
        // the fields above, which all candidates must carry.
        for (game::Objects_Hidden* live : level->objs_Hidden) {
            auto* bomb = live->gameObject().GetComponent<game::Bomb>();
            EXPECT_NE(bomb->explosionEffect, nullptr) << "\"Grenade6Short\"";
            EXPECT_NE(bomb->fireAudioEffect, nullptr) << "\"fire3\"";
        }
    }
}

TEST(BombLevelScene, ALostLevelSetsOffEveryBombThrowsTheLooseThingsAndShowsTheFailPanel) {
    for (const char* scene : kBombScenes) {
        SCOPED_TRACE(scene);
        engine::World world;
        PlayScene(world, scene);
        game::Level_Handler* level = GameHandler::instance->level_Handler;
        // Held as Refs because the bombs are destroyed during the run. A Ref then tests false,
        // where a raw pointer would dangle.
        std::vector<engine::Ref<game::Bomb>> bombs;
        for (game::Objects_Hidden* live : level->objs_Hidden)
            bombs.push_back(live->gameObject().GetComponent<game::Bomb>());
        // Baseline for the blast check at the end; a bool adds 0 or 1, so this counts the bodies
        // held in place.
        int kinematic = 0;
        for (engine::Rigidbody* body : world.FindObjectsOfType<engine::Rigidbody>()) kinematic += body->isKinematic;
        ASSERT_GT(kinematic, 0);

        // StateManager takes no argument, so the state has to be set before the call.
        GameHandler::gameState = GameState::LevelFailed;
        GameHandler::instance->StateManager();
        for (engine::Collider* wall : level->rb_Cols) {
            EXPECT_TRUE(wall->enabled());
        }
        // The first bomb goes off 2 s after the fail, each next one 3 s later, the panel 2 s after
        // the last: 16 s for five bombs.
        const float panelAt = 3.0f * float(bombs.size()) + 1.0f;
        // Bomb n explodes at 3n - 1 s, and 2 s more gives 3n + 1. With five bombs the panel is
        // still hidden at 15.9 s and shown at 16.1 s.
        world.RunSeconds(panelAt - 0.1f);
        EXPECT_FALSE(game::CanvasManager::instance->levelFailed->activeSelf());
        world.RunSeconds(0.2f);
        EXPECT_TRUE(game::CanvasManager::instance->levelFailed->activeSelf());
        for (const engine::Ref<game::Bomb>& bomb : bombs) {
            EXPECT_FALSE(bomb) << "every bomb went off";
        }
        // The bodies are looked up afresh, since objects may have been destroyed since the first
        // count.
        int stillKinematic = 0;
        for (engine::Rigidbody* body : world.FindObjectsOfType<engine::Rigidbody>())
            stillKinematic += body->isKinematic;
        EXPECT_LT(stillKinematic, kinematic) << "a blast freed something held in place";
    }
}
