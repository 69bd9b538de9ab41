// The shipped menu's character page: browsing, buying, choosing, stored ownership.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/sdk/EventLog.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/frontend/MenuFixture.h"
#include "game/shop/PlayerSelection.h"

namespace {

using engine::PlayerPrefs;
using menu_test::Menu;

/// The menu with the character page opened through its button.
struct Shop {
    Menu menu;
    game::PlayerSelection* page = nullptr;

    // The prefs are written before the menu loads, so the page starts from them as it would from
    // an earlier session. An `owned` below zero means that no character is marked as bought.
    explicit Shop(int cash, int owned = -1) {
        PlayerPrefs::SetInt("PlayerCash", cash);
        if (owned >= 0) PlayerPrefs::SetInt("PlayerUnlocked" + std::to_string(owned), 1);
        menu.Load();
        menu.Tap("MainPage/ShopButton");
        page = menu.Object("CharacterPage")->GetComponent<game::PlayerSelection>();
    }
    // At most one of the two loops does anything. The index must be in the list: browsing stops at
    // the ends, so a loop towards an index beyond them would never finish.
    void GoTo(int index) {
        while (page->currentPlayer < index) menu.Tap("CharacterPage/Next");
        while (page->currentPlayer > index) menu.Tap("CharacterPage/Previous");
    }
    std::string price() const { return menu.Object("CharacterPage/Price")->GetComponent<engine::Text>()->text; }
    engine::CanvasGroup* group(const std::string& name) const {
        return menu.Object("CharacterPage/" + name)->GetComponent<engine::CanvasGroup>();
    }
    std::string cashLabel() const { return menu.Object("Cash/Amount")->GetComponent<engine::Text>()->text; }
    bool shown(int index) const { return page->playerInfos[index].player->activeSelf(); }
};

// Reads the price from a menu of its own, which is gone before the caller builds its shop. The
// tests thus follow the shipped prices and need no change when those do.
int PriceOf(int character) {
    Menu menu;
    menu.Load();
    return menu.Object("CharacterPage")->GetComponent<game::PlayerSelection>()->playerInfos[character].price;
}

TEST(PlayerSelection, TheCharactersAreSixOrMoreWithTheFirstOwnedAndShownAtTheStart) {
    Shop shop(0);
    ASSERT_TRUE(shop.menu.Object("CharacterPage")->activeSelf());
    // An ASSERT, because the lines below index into the list.
    ASSERT_GE(shop.page->playerInfos.size(), 6u);
    EXPECT_TRUE(shop.page->playerInfos[0].isPurchased);
    EXPECT_EQ(shop.price(), "Owned");
    for (size_t i = 1; i < shop.page->playerInfos.size(); ++i) {
        EXPECT_FALSE(shop.page->playerInfos[i].isPurchased);
        EXPECT_GE(shop.page->playerInfos[i].price, 30) << "a few levels of cash";
        EXPECT_FALSE(shop.shown(int(i)));
    }
    EXPECT_TRUE(shop.shown(0));
}

TEST(PlayerSelection, BrowsingStopsAtTheEndsWithTheMatchingButtonDisabled) {
    Shop shop(0);
    const int last = int(shop.page->playerInfos.size()) - 1;
    // A step back from the first character must stay at 0 and not wrap round to the last.
    shop.page->EnablePlayer(-1);
    EXPECT_EQ(shop.page->currentPlayer, 0);
    EXPECT_FALSE(shop.menu.ButtonAt("CharacterPage/Previous")->interactable);
    EXPECT_TRUE(shop.menu.ButtonAt("CharacterPage/Next")->interactable);
    // Three steps more than needed: with six characters `last` is 5 and eight steps are made, of
    // which the final three must change nothing.
    for (int i = 0; i < last + 3; ++i) shop.page->EnablePlayer(1);
    EXPECT_EQ(shop.page->currentPlayer, last);
    EXPECT_FALSE(shop.menu.ButtonAt("CharacterPage/Next")->interactable);
    EXPECT_TRUE(shop.menu.ButtonAt("CharacterPage/Previous")->interactable);
    EXPECT_TRUE(shop.shown(last));
    EXPECT_FALSE(shop.shown(0));
    EXPECT_EQ(shop.price(), "$ " + std::to_string(shop.page->playerInfos[last].price));
}

TEST(PlayerSelection, BuyingWithExactlyThePriceLeavesNothingAndChoosesTheCharacter) {
    // Taken before the shop exists, since the cash has to be stored before its menu loads.
    const int price = PriceOf(1);

    Shop shop(price);
    shop.GoTo(1);
    EXPECT_EQ(shop.price(), "$ " + std::to_string(price));
    // Full alpha marks a price that can be paid; the refused case below expects 0.75.
    EXPECT_FLOAT_EQ(shop.group("Buy")->alpha, 1.0f);
    shop.menu.Tap("CharacterPage/Buy");
    // The fallback is -1, so a missing key cannot pass for the 0 that is left after paying the
    // exact price.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCash", -1), 0);
    EXPECT_EQ(shop.cashLabel(), "$ 0");
    EXPECT_EQ(shop.price(), "Owned");
    EXPECT_TRUE(shop.group("Select")->gameObject().activeSelf());
    EXPECT_FALSE(shop.group("Buy")->gameObject().activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerSelected", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerUnlocked1", 0), 1);
    // The first character is owned from the start but not counted, so one purchase gives 1.
    EXPECT_EQ(PlayerPrefs::GetInt("TotalPlayerUnlocked", 0), 1);
    // The purchase must be the last event logged, as only the final line is parsed.
    const auto event = nlohmann::json::parse(engine::EventLog::Lines().back());
    EXPECT_EQ(event["sdk"], "social");
    EXPECT_EQ(event["event"], "SkinPurchased");
    EXPECT_EQ(event["params"]["skin"], 1);

    shop.menu.Tap("CharacterPage/Select");
    EXPECT_TRUE(shop.menu.Object("MainPage")->activeSelf());
    EXPECT_FALSE(shop.menu.Object("CharacterPage")->activeSelf());
}

TEST(PlayerSelection, ACharacterOwnedThroughTheStoreShowsOwnedAndIsNotPaidForAgain) {
    // Character 3 is marked as owned without a purchase on this page, and the cash is there so
    // that a wrong second payment would show.
    Shop shop(1000, 3);
    shop.GoTo(3);
    EXPECT_EQ(shop.price(), "Owned");
    EXPECT_TRUE(shop.group("Select")->gameObject().activeSelf());
    // Called directly and not through the button, so it is the method's own check for ownership
    // that is tested.
    shop.page->BuyPlayer();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCash", 0), 1000);
    // The counter follows purchases made here; a character unlocked in another way leaves it at 0.
    EXPECT_EQ(PlayerPrefs::GetInt("TotalPlayerUnlocked", 0), 0);
}

TEST(PlayerSelection, CashBelowThePriceIsRefusedAndChangesNothing) {
    const int price = PriceOf(2);

    // One below the price is the closest amount that must be refused; the exact price is covered
    // by the buying test.
    Shop shop(price - 1);
    shop.GoTo(2);
    EXPECT_FLOAT_EQ(shop.group("Buy")->alpha, 0.75f);
    EXPECT_FALSE(shop.group("Buy")->interactable);
    // Counted before the attempt, so that a refused purchase which still logged an event would be
    // noticed.
    const size_t events = engine::EventLog::Lines().size();
    // The button cannot be pressed at this point, so the method is called directly: it must refuse
    // by itself.
    shop.page->BuyPlayer();
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCash", 0), price - 1);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerUnlocked2", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerSelected", 0), 0);
    EXPECT_EQ(shop.price(), "$ " + std::to_string(price));
    EXPECT_EQ(engine::EventLog::Lines().size(), events);
}

TEST(PlayerSelection, TheMenuShowsTheStoredChoice) {
    Menu menu;
    // Both keys are stored before the menu loads: the choice and the ownership that goes with it.
    PlayerPrefs::SetInt("PlayerSelected", 4);
    PlayerPrefs::SetInt("PlayerUnlocked4", 1);
    menu.Load();
    // The page is read without being opened, so the stored character must already be on show in
    // the menu, in place of the first one.
    auto* page = menu.Object("CharacterPage")->GetComponent<game::PlayerSelection>();
    EXPECT_EQ(page->currentPlayer, 4);
    EXPECT_TRUE(page->playerInfos[4].player->activeSelf());
    EXPECT_FALSE(page->playerInfos[0].player->activeSelf());
}

}  // namespace
