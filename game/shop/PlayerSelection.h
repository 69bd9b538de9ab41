#pragma once
#include <vector>

#include "engine/scene/Reflection.h"
#include "game/core/PlayerData.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

/// The character page: browse the characters, buy one with cash, choose the one to use.
class PlayerSelection : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> selectButton;
    engine::Ref<engine::CanvasGroup> buyButton;
    engine::Ref<engine::Button> previousPlayerBtn;
    engine::Ref<engine::Button> nextPlayerBtn;
    engine::Ref<engine::Text> txtPlayerPrice;
    int previousPlayer = 0;
    int selectedPlayer = 0;
    int currentPlayer = 0;
    int playerCash = 0;
    std::vector<PlayerData> playerInfos;

    void OnEnable() override;

    void InitAllplayers();
    /// Moves `playerIndex` characters along (a step, not a position), stopping at the ends.
    void EnablePlayer(int playerIndex);
    void SelectPlayer();
    void BuyPlayer();
    bool IsPurchased(int PlayerIndex) const;
    bool CanPurchase(int playerIndex) const;

    static void Reflect(engine::Reflection<PlayerSelection>& r);

private:
    void InitPlayerValues(int playerIndex);
    void LogSkinPurchasedEvent(int skin) const;
};

}  // namespace game
