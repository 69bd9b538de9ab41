// Headless runs reach no device: the null platform makes no SDL call, so a bot or a test runs on
// a machine without display, sound or input, and nothing of SDL is started behind its back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/bot/AutoPlayer.h"

namespace {

TEST(NullPlatform, ABotPlaysALevelWithoutStartingAnyPartOfSdl) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
    {
        engine::World world;
        ASSERT_TRUE(world.Scenes().LoadNow(0));
        testing::internal::CaptureStdout();
        game::AutoPlayer bot(world, 1);
        EXPECT_EQ(bot.Run(), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(engine::Device::OpenURL("https://example.com/hideout"));
        EXPECT_EQ(engine::Application::platform(), "Desktop");
        EXPECT_FALSE(world.Get<engine::RenderSystem>()->hasWindow());
        EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

TEST(NullPlatform, EveryRequestFailsOnTheNextFrameByName) {
    engine::World world;
    std::optional<engine::HttpResponse> got;
    world.platform().http().Get("https://example.com/settings.json", [&](const engine::HttpResponse& r) { got = r; });
    EXPECT_FALSE(got) << "callbacks run from the frame loop";
    world.Frame();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok());
    EXPECT_EQ(got->error, "https://example.com/settings.json: this platform has no network");
}

TEST(NullPlatform, OpeningAWindowIsRefusedWithTheReason) {
    engine::World world;
    EXPECT_EQ(world.Get<engine::RenderSystem>()->OpenWindow(64, 64, "no", false), "this world is headless: it draws nothing");
}

}  // namespace
