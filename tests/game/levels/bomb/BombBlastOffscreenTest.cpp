// A bomb level drawn mid-blast: the camera has cut to the bomb and the flash fills its part of the
// picture.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/core/GameHandler.h"
#include "support/SceneIndex.h"

using game::GameHandler;
using game::GameState;

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

/// Pixels of the picture bright as the blast's flash.
int FlashPixels(engine::World& world) {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    EXPECT_TRUE(world.Get<engine::RenderSystem>()->ReadFrame(rgba, width, height));
    int count = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) count += rgba[i] > 245 && rgba[i + 1] > 215 && rgba[i + 2] > 120;
    return count;
}

}  // namespace

TEST(BombBlastOffscreen, TheFlashFillsThePictureWhileTheBombGoesOff) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WorldOptions options;
    options.headless = false;
    engine::World world(options);
    ASSERT_EQ(world.Get<engine::RenderSystem>()->OpenWindow(kWidth, kHeight, "bomb test", false), "");
    ASSERT_TRUE(world.Scenes().LoadNow(test::SceneIndex(world, "scenes/bomb1.json")));
    ASSERT_TRUE(world.RunUntil([] { return GameHandler::gameState == GameState::GameStart; }, 10.0f));

    GameHandler::gameState = GameState::LevelFailed;
    GameHandler::instance->StateManager();
    world.RunSeconds(1.9f);  // cut to the first bomb, a moment before it goes off
    const int before = FlashPixels(world);
    world.RunSeconds(0.25f);
    const int during = FlashPixels(world);
    EXPECT_GT(during, before + kWidth * kHeight / 100) << before << " bright pixels before, " << during << " during";
    if (const char* shot = std::getenv("HIDEOUT_BLAST_PNG")) world.Get<engine::RenderSystem>()->Screenshot(shot);
}
