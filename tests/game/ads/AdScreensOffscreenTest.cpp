// The ads as a person sees them in the first level: the banner's strip under the HUD, the revive
// pop-up with both options, the rewarded video's countdown and the interstitial. The pictures
// are written to the test folder for a look.
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sdk/ads/AdsService.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/hidden/Timer.h"

namespace {

using game::GameHandler;
using game::GameState;

constexpr int kWidth = 540, kHeight = 960;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // Rows are stored top first while y counts up from the bottom, as tap points do: in a 960-high
    // picture y = 10 reads row 949. x and y must lie inside the picture.
    glm::ivec3 At(int x, int y) const {
        const uint8_t* p = &rgba[(size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }
};

// A picture that can't be written fails the test but does not end it, so the later screens are
// still taken.
Picture Take(engine::World& world, const std::string& name) {
    Picture picture;
    EXPECT_TRUE(world.Get<engine::RenderSystem>()->ReadFrame(picture.rgba, picture.width, picture.height));
    const std::string path = ::testing::TempDir() + "hideout_ads_" + name + ".png";
    EXPECT_TRUE(engine::WritePng(path, picture.width, picture.height, picture.rgba));
    std::cout << name << ": " << path << "\n";
    return picture;
}

void ExpectColour(const Picture& picture, glm::ivec2 at, glm::vec3 expected, const char* what) {
    const glm::ivec3 actual = picture.At(at.x, at.y);
    // The difference is taken in signed integers, since it can fall below zero. An expected 0.72
    // becomes 184, so 176 to 192 pass.
    const glm::ivec3 d = glm::abs(actual - glm::ivec3(glm::round(expected * 255.0f)));
    EXPECT_LE(std::max({d.r, d.g, d.b}), 8)
        << what << " at (" << at.x << ", " << at.y << "): (" << actual.r << ", " << actual.g << ", " << actual.b << ")";
}

void Tap(engine::World& world, glm::vec2 point) {
    world.Get<engine::InputSystem>()->scripted().Tap(point);
    // One frame past the press and the release, so that what the click starts can show.
    world.RunFrames(3);
}

glm::vec2 CentreOf(engine::SceneObject* object) {
    const auto corners = object->GetComponent<engine::RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle of the rect, which the
    // test uses as a screen point to tap.
    return glm::vec2(corners[0] + corners[2]) * 0.5f;
}

TEST(AdScreens, BannerRevivePopUpRewardedCountdownAndInterstitialLookRight) {
    // The last 0 keeps a driver already set in the environment. This has to come before
    // OpenWindow, as SDL reads the variable when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WorldOptions options;
    options.headless = false;
    options.unattended = false;  // the close buttons are there to be pressed
    options.screenWidth = kWidth;
    options.screenHeight = kHeight;
    options.settings = {{"ads.rewardedSeconds", "3"}, {"ads.closeButtonSeconds", "2"}, {"ads.fillRate", "1"},
                        {"ads.showFailure", ""}};
    engine::World world(options);
    ASSERT_EQ(world.Get<engine::RenderSystem>()->OpenWindow(kWidth, kHeight, "ads test", false), "");
    auto* ads = world.Get<engine::ads::AdsService>();
    engine::PlayerPrefs::SetInt(game::Constant::playerCash, 10);
    engine::PlayerPrefs::SetInt(game::Constant::levelCompleted, 1);
    engine::PlayerPrefs::SetInt("ConsentPopUp", 1);  // the splash lets the ads start
    ASSERT_TRUE(world.Scenes().LoadNow(0));
    // Scene 0 has to run before scene 2: the ads start from the splash, and the wait below needs
    // their banner.
    world.RunFrames(2);
    ASSERT_TRUE(world.Scenes().LoadNow(2));
    ASSERT_TRUE(world.RunUntil([&] { return ads->bannerShown() && GameHandler::gameState == GameState::GameStart; }, 15.0f));
    world.RunFrames(2);

    const Picture banner = Take(world, "banner");
    const int strip = engine::Screen::bottomInset;
    ASSERT_GT(strip, 40);
    ExpectColour(banner, {kWidth - 20, strip / 2}, {0.97f, 0.97f, 0.99f}, "the banner's strip");

    game::CanvasManager* hud = game::CanvasManager::instance;
    // Cuts the level's clock to 0.2 seconds, so it runs out within the 2 second wait and the
    // revive pop-up opens.
    hud->TimerObj->GetComponent<game::Timer>()->remainingTime = 0.2f;
    ASSERT_TRUE(world.RunUntil([&] { return GameHandler::gameState == GameState::Revive; }, 2.0f));
    engine::Transform* videoOption = hud->revive->transform().Find("Window/VideoOption");
    ASSERT_NE(videoOption, nullptr);
    engine::SceneObject* video = &videoOption->gameObject();
    world.RunSeconds(1.0f);
    const Picture revive = Take(world, "revive");
    ExpectColour(revive, glm::ivec2(CentreOf(video)) + glm::ivec2(0, 50), {0.3f, 0.72f, 0.35f}, "the lit video option");

    Tap(world, CentreOf(video));
    ASSERT_TRUE(ads->showing());
    // Half of the 3 second video, so the countdown is still running when the picture is taken.
    world.RunSeconds(1.5f);
    const Picture rewarded = Take(world, "rewarded");
    ExpectColour(rewarded, {30, kHeight / 2}, {0.04f, 0.05f, 0.09f}, "the video's backdrop over the whole screen");
    // y = 10 lies within the banner's strip, which was checked above to be over 40 pixels high.
    ExpectColour(rewarded, {30, 10}, {0.04f, 0.05f, 0.09f}, "over the banner too");
    // 1.5 + 1.6 seconds outlast the 3 second video, so it has played to its end before the close
    // button is pressed. Closing it then has to bring the level back to GameStart.
    world.RunSeconds(1.6f);
    Tap(world, ads->closeButtonPoint());
    ASSERT_TRUE(world.RunUntil([&] { return GameHandler::gameState == GameState::GameStart; }, 1.0f));

    // The revived level runs out of time again; this time the offer is declined, which leads to
    // the interstitial instead of the video.
    hud->TimerObj->GetComponent<game::Timer>()->remainingTime = 0.2f;
    ASSERT_TRUE(world.RunUntil([&] { return GameHandler::gameState == GameState::Revive; }, 2.0f));
    world.RunFrames(2);
    Tap(world, CentreOf(&hud->revive->transform().Find("Window/NoThanks")->gameObject()));
    ASSERT_TRUE(world.RunUntil([&] { return ads->showing() != nullptr; }, 3.0f)) << "an interstitial after the level";
    // Longer than the 2 seconds set in ads.closeButtonSeconds, so the close button is due by the
    // time it is checked and tapped.
    world.RunSeconds(2.5f);
    const Picture interstitial = Take(world, "interstitial");
    ExpectColour(interstitial, {kWidth / 2, kHeight / 2}, {0.93f, 0.47f, 0.22f}, "the interstitial's creative");
    ASSERT_TRUE(ads->closeButtonShown());
    Tap(world, ads->closeButtonPoint());
    EXPECT_FALSE(ads->showing());
}

}  // namespace
