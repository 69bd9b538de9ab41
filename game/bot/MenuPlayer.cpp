/*
 * Works through the splash and main menu by sending scripted taps to named buttons, at most one
 * per call. MenuStep decides afresh each time from what the screen and the store show, so the
 * caller repeats it until it returns false. The one thing remembered between calls for a decision
 * is buying_, which links a press of Buy to the purchase seen later.
 */
#include "game/bot/MenuPlayer.h"

#include <cstdio>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Constant.h"
#include "game/frontend/ConscentPopup.h"
#include "game/frontend/MainMenuCanvas.h"
#include "game/shop/PlayerSelection.h"

namespace game {
namespace {

// True means a tap was sent to the middle of the button, not that the button has reacted. The name
// must match exactly, and inactive roots or disabled buttons are passed over.
bool Tap(engine::SceneObject* root, const std::string& name) {
    if (!root || !root->activeInHierarchy()) return false;
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
        if (button->name() != name || !button->IsInteractable()) continue;
        auto* rt = button->gameObject().GetComponent<engine::RectTransform>();
        if (!rt) continue;
        const auto corners = rt->GetWorldCorners();
        engine::World::Current().Get<engine::InputSystem>()->scripted().Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
        return true;
    }
    return false;
}

// The cheapest character not owned that the stored cash pays for, or -1.
int Affordable(const PlayerSelection& shop) {
    const int cash = engine::PlayerPrefs::GetInt(Constant::playerCash, 0);
    int best = -1;
    for (int i = 0; i < int(shop.playerInfos.size()); ++i)
        if (!shop.IsPurchased(i) && shop.playerInfos[i].price <= cash &&
            (best < 0 || shop.playerInfos[i].price < shop.playerInfos[best].price))
            best = i;
    return best;
}

}  // namespace

bool MenuPlayer::SplashStep() {
    for (ConscentPopup* popup : engine::FindObjectsOfType<ConscentPopup>())
        if (Tap(&popup->gameObject(), "Accept")) return true;
    return false;
}

bool MenuPlayer::MenuStep(bool play) {
    MainMenuCanvas* canvas = MainMenuCanvas::instance.get();
    if (!canvas) return false;
    if (canvas->ratePanel && Tap(canvas->ratePanel.get(), "Later")) return true;
    engine::SceneObject* page = canvas->playerSelection.get();
    PlayerSelection* shop = page ? page->GetComponent<PlayerSelection>() : nullptr;
    if (!shop) return play && Tap(canvas->mainMenu.get(), "PlayButton");

    // A purchase is booked only once the store shows it as owned, and clearing buying_ keeps it
    // from being counted twice.
    if (buying_ >= 0 && shop->IsPurchased(buying_)) {
        const PlayerData& bought = shop->playerInfos[buying_];
        char line[120];
        std::snprintf(line, sizeof line, "%s for $%d", bought.player ? bought.player->name.c_str() : "?", bought.price);
        bought_.push_back(line);
        cashSpent_ += bought.price;
        std::printf("bot: bought %s\n", line), std::fflush(stdout);
        buying_ = -1;
    }
    // Worked out at every step, since cash and ownership may have changed since the last one.
    const int target = Affordable(*shop);
    if (page->activeInHierarchy()) {
        if (target < 0) return Tap(page, "Select");
        // One press per call: with character 1 showing and 3 wanted, Next is pressed until the two
        // agree, and only then Buy.
        if (shop->currentPlayer != target) return Tap(page, shop->currentPlayer < target ? "Next" : "Previous");
        buying_ = target;
        return Tap(page, "Buy");
    }
    if (target >= 0) return Tap(canvas->mainMenu.get(), "ShopButton");
    return play && Tap(canvas->mainMenu.get(), "PlayButton");
}

}  // namespace game
