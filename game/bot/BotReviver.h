#pragma once
#include <functional>
#include <string>

namespace game {

/// The bot's part at the revive offer: in one chosen level it lets the clock run out, revives
/// once with cash and once with a video (cash first when it has enough), then plays the level
/// to its end. It also closes a full-screen ad once it is over when a window keeps it up.
class BotReviver {
public:
    using Report = std::function<void(const std::string&)>;

    /// `failLevel`: the level number (counted from the bot's first level, 1) whose clock the bot
    /// lets run out; 0 never.
    BotReviver(int failLevel, Report report);

    /// Whether the bot holds back in level `levelNumber` so that its clock runs out: while a
    /// revive path it has not taken is open to it.
    bool HoldsBack(int levelNumber) const;
    enum class Step { Waiting, Chosen, NothingToRevive };
    /// At the open revive offer: presses the next path once an option is usable.
    Step AtOffer(int levelNumber);
    /// Taps the close button of a full-screen ad that has shown to its end; true while one shows.
    bool HandleShowingAd() const;

private:
    bool CanPayCash() const;

    int failLevel_;
    Report report_;
    bool cashDone_ = false;
    bool videoDone_ = false;
    double offerSince_ = -1.0;
    double nextTap_ = 0.0;
};

}  // namespace game
