/*
 * Drives the hint pop-up through its states on a level built in code: opening freezes play, a
 * video offer goes live and lapses or a notice takes its place, and closing or a granted reward
 * resumes play. Each test builds a HintLevel, which wires the pop-up, the reward dispatcher and
 * the ads facade and starts play, then calls Hints directly and steps the world's clock. Rewards
 * do not pass through Hints first: they enter at AdRewardManager::RM, which acts on the reward
 * type set beforehand. The game state and RM are static, so the fixture has to exist before either
 * is used.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ResourceCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ads/AdRewardManager.h"
#include "game/ads/AdsScene.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/hidden/HiddenLevel.h"
#include "game/levels/hidden/Hints.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/hidden/Objects_Hidden.h"
#include "game/levels/hidden/Timer.h"

using game::AdRewardManager;
using game::GameHandler;
using game::GameState;
using hidden_test::HiddenLevel;

namespace {

// Developer mode is how a test gets a live video offer without building a simulated ad network;
// with it off and no video loaded, the pop-up ends in the notice.
engine::WorldOptions Options(bool editor) {
    engine::WorldOptions options = hidden_test::Options();
    options.developerMode = editor;
    return options;
}

/// A level in play with its hint pop-up laid out as the HUD's: the video option (a canvas group
/// with its draining fill) and the no-video notice; a reward dispatcher, and an ads facade whose
/// script never has a video.
struct HintLevel {
    // Must stay declared before `level`: members are initialised in declaration order, and `level`
    // is built in this world and keeps a reference to it.
    engine::World world;
    HiddenLevel level;
    game::Hints* hints = nullptr;
    engine::Image* fill = nullptr;
    engine::CanvasGroup* videoOption = nullptr;
    engine::SceneObject* notice = nullptr;

    // `availTime` is the number of seconds the video offer stays open, which is also the time its
    // fill takes to drain from 1 to 0.
    explicit HintLevel(bool editor = false, float availTime = 5.0f)
        : world(Options(editor)), level(HiddenLevel::Build(world)) {
        hints = level.gameHandler->hintsManager;
        engine::SceneObject& popup = hints->gameObject();
        // Starts closed, so that Open() turning true can only come from the hint manager.
        popup.SetActive(false);
        hints->availTime = availTime;
        engine::SceneObject* option = world.CreateObject("VideoOption", &popup.transform());
        videoOption = option->AddComponent<engine::CanvasGroup>();
        option->AddComponent<engine::Button>();
        fill = world.CreateObject("Fill", &option->transform())->AddComponent<engine::Image>();
        fill->type = engine::Image::Type::Filled;
        notice = world.CreateObject("NoVideo", &popup.transform());
        notice->SetActive(false);
        // The tests keep the same pointers they hand to Hints, so whatever Hints does to these
        // elements is what the checks read.
        hints->hintVideoAdImage = fill;
        hints->hintVideoAd = videoOption;
        hints->adNotAvailable = notice;
        world.CreateObject("Rewards")->AddComponent<AdRewardManager>();
        world.CreateObject("Ads")->AddComponent<game::AdsManager>();
        // Comes last so that the first frames already run with the pop-up wired and the dispatcher
        // and facade in the scene.
        level.StartPlay();
    }

    // Stands in for a video watched to its end and works whether or not the pop-up is open. The
    // type is set on each call because the dispatcher picks the reward by it and puts it back to
    // None when a video is closed early.
    void GrantHint() {
        AdRewardManager::RM->rewardType = AdRewardManager::RewardType::Hint;
        AdRewardManager::RM->RewardMananger(true);
    }
    bool Open() const { return hints->gameObject().activeSelf(); }
};

}  // namespace

TEST(Hints, OpeningFreezesTheLevelWithTheVideoOptionDim) {
    HintLevel h;
    h.hints->InitHintManager();
    EXPECT_TRUE(h.Open());
    EXPECT_EQ(GameHandler::gameState, GameState::GamePaused);
    EXPECT_FLOAT_EQ(h.fill->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(h.videoOption->alpha, 0.5f);
    EXPECT_FALSE(h.videoOption->interactable);
    // Read after opening and compared for equality two seconds later, so even one frame of ticking
    // would fail.
    const float left = h.level.timer->remainingTime;
    h.world.RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(h.level.timer->remainingTime, left) << "the clock stands while the pop-up is open";
}

TEST(Hints, TheNoVideoNoticeComesAfterAboutASecond) {
    HintLevel h;
    h.hints->InitHintManager();
    // The two runs bracket the delay: nothing after 0.9 s, the notice by 1.1 s.
    h.world.RunSeconds(0.9f);
    EXPECT_FALSE(h.notice->activeSelf());
    h.world.RunSeconds(0.2f);
    EXPECT_TRUE(h.notice->activeSelf());
    EXPECT_FALSE(h.videoOption->interactable) << "nothing to watch";
}

TEST(Hints, ANoticeShownGoesAsSoonAsAVideoIsOnOffer) {
    // Inside the editor a video always counts as on offer.
    HintLevel h(true);
    // The fixture leaves the notice hidden, so it is shown by hand first; otherwise the check that
    // it goes would pass without Hints doing anything.
    h.notice->SetActive(true);
    h.hints->InitHintManager();
    h.world.Frame();
    EXPECT_FALSE(h.notice->activeSelf());
    EXPECT_FLOAT_EQ(h.videoOption->alpha, 1.0f);
    EXPECT_TRUE(h.videoOption->interactable);
}

TEST(Hints, TheOfferLapsesWhenItsFillRunsOutAndIsInertAfterwards) {
    HintLevel h(true, 5.0f);
    h.hints->InitHintManager();
    // After 4.9 of 5 s the fill should stand at 0.1 / 5 = 0.02. The tolerance of 0.01 equals 0.05
    // s of draining.
    h.world.RunSeconds(4.9f);
    EXPECT_TRUE(h.videoOption->interactable);
    EXPECT_NEAR(h.fill->fillAmount, 0.1f / 5.0f, 0.01f) << "the fill drains over availTime";
    // Brings the total to 5.1 s, just past the end of the offer. The last frame may carry the fill
    // below zero, hence the check for at most zero.
    h.world.RunSeconds(0.2f);
    EXPECT_LE(h.fill->fillAmount, 0.0f);
    EXPECT_FLOAT_EQ(h.videoOption->alpha, 0.5f);
    EXPECT_FALSE(h.videoOption->interactable);
    // Asks the button as well as the canvas group beside it, because the button is what a press
    // reaches.
    EXPECT_FALSE(h.videoOption->gameObject().GetComponent<engine::Button>()->IsInteractable())
        << "a press does nothing";
    h.world.RunSeconds(2.0f);
    EXPECT_FALSE(h.videoOption->interactable) << "and it stays so";
}

TEST(Hints, CloseResumesTheTimer) {
    HintLevel h;
    h.hints->InitHintManager();
    h.world.RunSeconds(0.5f);
    h.hints->Close();
    EXPECT_FALSE(h.Open());
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    const float left = h.level.timer->remainingTime;
    h.world.RunSeconds(1.0f);
    // The tolerance of 0.02 s is a little more than one frame of 1/60 s.
    EXPECT_NEAR(h.level.timer->remainingTime, left - 1.0f, 0.02f);
}

TEST(Hints, TheVideoChoiceAsksForAHintVideoAndWaitsForIt) {
    HintLevel h;
    game::AdsManager::instance = nullptr;  // the facade of the simulated network takes over
    const auto ads = ads_test::AdsScene::Build(h.world);
    // A video has to be loaded before the choice is made, or there would be nothing to show.
    ASSERT_TRUE(ads.RunUntilVideoLoaded());
    h.hints->InitHintManager();
    // Closes the pop-up but leaves the state paused, so the level clock keeps standing while the
    // video plays. The dispatcher's call ends that wait, not the pop-up.
    h.hints->ShowHintVideoAd();
    EXPECT_FALSE(h.Open());
    EXPECT_EQ(AdRewardManager::RM->rewardType, AdRewardManager::RewardType::Hint);
    EXPECT_EQ(GameHandler::gameState, GameState::GamePaused) << "until the reward arrives";

    AdRewardManager::RM->RewardMananger(false);  // the video was closed early
    EXPECT_EQ(AdRewardManager::RM->rewardType, AdRewardManager::RewardType::None);
    EXPECT_FALSE(h.level.hud->hintPopup->activeSelf());
}

TEST(Hints, AGrantedHintAddsFifteenSecondsAndGlowsTheFirstObjectStillToFind) {
    HintLevel h;
    h.hints->InitHintManager();
    h.hints->ShowHintVideoAd();
    // Taken with no frame between it and the grant, so the gain can be compared exactly.
    const float left = h.level.timer->remainingTime;
    // Remembered before the grant: the hint goes to the front of the list of objects still to
    // find.
    game::Objects_Hidden* first = h.level.level->objs_Hidden.front();
    h.GrantHint();
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    EXPECT_FLOAT_EQ(h.level.timer->remainingTime, left + 15.0f);
    EXPECT_FALSE(h.hints->canShowHint_);

    // The glow starts about 2 s after the grant, so at 2.5 s it is running. By 4.5 s, after the
    // second run below, it must be over.
    h.world.RunSeconds(2.5f);  // the pointer's 1 s wait and 1 s flight, then the glow
    auto* renderer = first->gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_FALSE(renderer->sharedMaterials().empty());
    EXPECT_TRUE(renderer->sharedMaterials().front()->transparent) << "the first object glows";
    // The glowing object's collider is off for as long as it glows, and is on again once
    // canShowHint_ returns to true. The loop below makes sure that no other object is affected.
    EXPECT_FALSE(first->collider->enabled());
    for (game::Objects_Hidden* other : h.level.level->objs_Hidden) {
        if (other != first) {
            EXPECT_TRUE(other->collider->enabled());
        }
    }
    h.world.RunSeconds(2.0f);
    EXPECT_TRUE(h.hints->canShowHint_) << "the glow is over";
    EXPECT_TRUE(first->collider->enabled());
}

TEST(Hints, TheHintButtonIsRefusedWhileAGlowRuns) {
    HintLevel h;
    h.GrantHint();
    h.world.RunSeconds(2.5f);
    // While canShowHint_ is false this call leaves both the pop-up and the state alone. If it
    // paused first and refused afterwards, play would stop with nothing on screen to resume it.
    h.hints->InitHintManager();
    EXPECT_FALSE(h.Open());
    EXPECT_EQ(GameHandler::gameState, GameState::GameStart);
    h.world.RunSeconds(2.0f);
    h.hints->InitHintManager();
    EXPECT_TRUE(h.Open()) << "once the glow has ended";
    EXPECT_EQ(GameHandler::gameState, GameState::GamePaused);
}
