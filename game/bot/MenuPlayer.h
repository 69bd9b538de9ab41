#pragma once
#include <string>
#include <vector>

namespace game {

/// The bot's part outside the levels: it accepts the consent prompt in the splash, and in the
/// main menu buys, cheapest first, every character the cash allows, selects it and presses Play.
class MenuPlayer {
public:
    /// One action in the splash scene, if one is due; true when it tapped something.
    bool SplashStep();
    /// One action in the main menu; `play` false stops short of Play. True when it tapped
    /// something, false when there is nothing left to do.
    bool MenuStep(bool play);

    /// What it bought, one "Name for $price" each, and the cash that cost.
    const std::vector<std::string>& bought() const { return bought_; }
    int cashSpent() const { return cashSpent_; }

private:
    std::vector<std::string> bought_;
    int cashSpent_ = 0;
    int buying_ = -1;  // the character whose Buy was pressed, until the store shows it owned
};

}  // namespace game
