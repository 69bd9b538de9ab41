/*
 * Runs the character page on top of the preference store, which holds the cash, the unlocked
 * characters and the chosen one. currentPlayer is the character on view, selectedPlayer the one in
 * use, and previousPlayer the one whose model was switched on last. Browsing and buying both end
 * in InitPlayerValues, which redraws buttons, price and model from that state. Enabling the page
 * reloads cash and choice, so changes made elsewhere in the meantime are picked up.
 */
#include "game/shop/PlayerSelection.h"

#include <algorithm>
#include <string>

#include "engine/scene/FieldCodecs.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/analytics/SocialAnalytics.h"
#include "game/core/Constant.h"
#include "game/frontend/AudioManager.h"
#include "game/frontend/MainMenuCanvas.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::CanvasGroup>& group, bool shown) {
    if (group) group->gameObject().SetActive(shown);
}

void ClickSound() {
    if (AudioManager::am) AudioManager::am->PlayAudio(AudioManager::AudioClips::Button);
}

}  // namespace

void PlayerSelection::OnEnable() {
    // Has to come before the cash display, which shows the value loaded here.
    InitAllplayers();
    if (MainMenuCanvas::instance) MainMenuCanvas::instance->UpdatePlayerCash(std::to_string(playerCash));
}

void PlayerSelection::InitAllplayers() {
    selectedPlayer = engine::PlayerPrefs::GetInt(Constant::playerSelected, 0);
    playerCash = engine::PlayerPrefs::GetInt(Constant::playerCash, 0);
}

void PlayerSelection::EnablePlayer(int playerIndex) {
    // Without this, `last` would be -1 and std::clamp would get an upper bound below its lower
    // one.
    if (playerInfos.empty()) return;
    const int last = int(playerInfos.size()) - 1;
    // With five characters, a step of 1 from position 4 stays at 4 and the next button is
    // disabled; a step of 0 just redraws the current one.
    currentPlayer = std::clamp(currentPlayer + playerIndex, 0, last);
    if (previousPlayerBtn) previousPlayerBtn->interactable = currentPlayer != 0;
    if (nextPlayerBtn) nextPlayerBtn->interactable = currentPlayer != last;
    InitPlayerValues(currentPlayer);
}

// Buttons, price and model follow currentPlayer; the parameter is only remembered as
// previousPlayer. Both callers pass currentPlayer, so the two agree.
void PlayerSelection::InitPlayerValues(int playerIndex) {
    if (IsPurchased(currentPlayer)) {
        Show(selectButton, true);
        Show(buyButton, false);
        if (txtPlayerPrice) txtPlayerPrice->text = "Owned";
    } else {
        Show(selectButton, false);
        Show(buyButton, true);
        // A character that costs too much still shows its buy button, but dimmed and not
        // clickable.
        const bool affordable = CanPurchase(currentPlayer);
        if (buyButton) {
            buyButton->alpha = affordable ? 1.0f : 0.75f;
            buyButton->interactable = affordable;
        }
        if (txtPlayerPrice) txtPlayerPrice->text = "$ " + std::to_string(playerInfos[currentPlayer].price);
    }
    // The old model goes off before the new one goes on. After a purchase both are the same
    // character, and the other order would leave it hidden.
    if (previousPlayer >= 0 && previousPlayer < int(playerInfos.size()) && playerInfos[previousPlayer].player)
        playerInfos[previousPlayer].player->SetActive(false);
    if (playerInfos[currentPlayer].player) playerInfos[currentPlayer].player->SetActive(true);
    previousPlayer = playerIndex;
}

// Owned by either of two marks: the saved flag, whose key ends in the index, or isPurchased in the
// list entry. As the index is part of the saved key, reordering playerInfos would move ownership
// to other characters. The index must be within the list.
bool PlayerSelection::IsPurchased(int PlayerIndex) const {
    return engine::PlayerPrefs::GetInt(Constant::playerUnlocked + std::to_string(PlayerIndex), 0) == 1 ||
           playerInfos[PlayerIndex].isPurchased;
}

bool PlayerSelection::CanPurchase(int playerIndex) const { return playerCash >= playerInfos[playerIndex].price; }

void PlayerSelection::SelectPlayer() {
    engine::PlayerPrefs::SetInt(Constant::playerSelected, currentPlayer);
    // Keeps the member in step with the preference just written.
    selectedPlayer = currentPlayer;
    ClickSound();
    if (MainMenuCanvas* canvas = MainMenuCanvas::instance.get()) {
        if (canvas->mainMenu) canvas->mainMenu->SetActive(true);
        if (canvas->playerSelection) canvas->playerSelection->SetActive(false);
    }
}

void PlayerSelection::BuyPlayer() {
    // Also covers an empty list, where currentPlayer is 0 and nothing can be bought.
    if (currentPlayer < int(playerInfos.size())) {
        PlayerData& player = playerInfos[currentPlayer];
        // Owned through the store counts too: an owned character is never paid for twice.
        if (playerCash >= player.price && !IsPurchased(currentPlayer)) {
            // With 500 in cash and a price of 300, 200 remain; the new sum is stored and shown
            // further down.
            playerCash -= player.price;
            engine::PlayerPrefs::SetInt(Constant::playerUnlocked + std::to_string(currentPlayer), 1);
            // A bought character becomes the saved choice at once, without a press on the select
            // button.
            engine::PlayerPrefs::SetInt(Constant::playerSelected, currentPlayer);
            player.isPurchased = true;
            engine::PlayerPrefs::SetInt(Constant::playerCash, playerCash);
            if (MainMenuCanvas::instance) MainMenuCanvas::instance->UpdatePlayerCash(std::to_string(playerCash));
            // Comes after the cash and the owned mark have changed, so the redraw swaps the buy
            // button for the select button and the price for "Owned".
            InitPlayerValues(currentPlayer);
            // A running count of purchases made on this page, kept apart from the flags of the
            // single characters.
            engine::PlayerPrefs::SetInt(Constant::totalPlayerUnlocked,
                                        engine::PlayerPrefs::GetInt(Constant::totalPlayerUnlocked, 0) + 1);
            LogSkinPurchasedEvent(currentPlayer);
        }
    }
    // The click sounds whether or not anything was bought.
    ClickSound();
}

void PlayerSelection::LogSkinPurchasedEvent(int skin) const {
    SocialAnalytics::LogAppEvent("SkinPurchased", {{"skin", skin}});
}

void PlayerSelection::Reflect(engine::Reflection<PlayerSelection>& r) {
    r.Field("selectButton", &PlayerSelection::selectButton)
        .Field("buyButton", &PlayerSelection::buyButton)
        .Field("previousPlayerBtn", &PlayerSelection::previousPlayerBtn)
        .Field("nextPlayerBtn", &PlayerSelection::nextPlayerBtn)
        .Field("txtPlayerPrice", &PlayerSelection::txtPlayerPrice)
        .Field("playerInfos", &PlayerSelection::playerInfos)
        .Operation("EnablePlayer", &PlayerSelection::EnablePlayer)
        .Operation("SelectPlayer", &PlayerSelection::SelectPlayer)
        .Operation("BuyPlayer", &PlayerSelection::BuyPlayer);
}

}  // namespace game

using game::PlayerSelection;
ENGINE_REFLECT(PlayerSelection);
