/*
 * Assembles a hidden-object level whose clock runs out into a revive offer with a cash and a video
 * option, and tells whether that offer is open. Cash is stored first, then the level, the ads
 * manager and the dispatcher are built, and the options are linked to the offer before play
 * starts.
 */
#include "game/ads/ReviveLevel.h"

#include "engine/scene/SceneObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ads/ReviveManager.h"
#include "game/core/Constant.h"
#include "game/core/GameHandler.h"

namespace ads_test {
namespace {

// Returns the group and hands back its fill image through the reference, since the offer needs
// both.
engine::CanvasGroup* Option(engine::World& world, engine::SceneObject& offer, const char* name, engine::Image*& fill) {
    engine::SceneObject* option = world.CreateObject(name, &offer.transform());
    fill = world.CreateObject("Fill", &option->transform())->AddComponent<engine::Image>();
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    return option->AddComponent<engine::CanvasGroup>();
}

}  // namespace

ReviveLevel ReviveLevel::Build(engine::World& world, float levelTime, int cash) {
    engine::PlayerPrefs::SetInt(game::Constant::playerCash, cash);
    // Braced initialisers run from left to right, so the level exists before the ads manager
    // wakes.
    ReviveLevel r{hidden_test::HiddenLevel::Build(world, hidden_test::LevelLayout{.levelTime = levelTime}),
                  AdsScene::Build(world)};
    r.rewards = AddDispatcher(world);
    game::ReviveManager* offer = r.level.revive;
    r.cashOption = Option(world, offer->gameObject(), "Cash", r.cashFill);
    r.videoOption = Option(world, offer->gameObject(), "Video", r.videoFill);
    offer->reviveCash = r.cashOption;
    offer->reviveVideoAd = r.videoOption;
    offer->reviveCashImage = r.cashFill;
    offer->reviveVideoAdImage = r.videoFill;
    offer->availTime = 5.0f;
    offer->reviveStarCost = 50;
    return r;
}

bool ReviveLevel::RunUntilOfferOpens() {
    level.StartPlay();
    // The limit has to exceed the level's clock; on a timeout the result is false.
    return level.world.RunUntil([this] { return offerOpen(); }, 30.0f);
}

bool ReviveLevel::offerOpen() const {
    return game::GameHandler::gameState == game::GameState::Revive && level.revive->gameObject().activeSelf();
}

// Exact comparison works because 1 and 0.5 have exact float values. The two checks are not
// opposites: an interactive option at alpha 0.5 is neither usable nor unusable.
bool Usable(const engine::CanvasGroup& option) { return option.interactable && option.alpha == 1.0f; }

bool Unusable(const engine::CanvasGroup& option) { return !option.interactable && option.alpha == 0.5f; }

}  // namespace ads_test
