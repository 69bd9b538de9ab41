#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/bot/BotReviver.h"
#include "game/bot/DragPlayer.h"
#include "game/bot/HiddenLevelBot.h"
#include "game/bot/LevelReport.h"
#include "game/bot/MenuPlayer.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace game {

class GameHandler;
class Level_Handler;
class Objects_Hidden;

/// An object still to find that a tap at `screenPoint` would find now (in view, off the HUD,
/// first along the tap's sphere), or null.
Objects_Hidden* ReachableObject(glm::vec2& screenPoint);

/// Plays levels through the real input path, as a player would: from the consent prompt and the
/// splash through the menu's Play button, tapping objects still to find (spaced so rapid tapping
/// never costs time), orbiting when none is in reach, and going Home after each win, where it
/// buys the characters its cash pays for.
class AutoPlayer {
public:
    /// `levels` 0 plays every level scene once. In level `failLevel` (counted from 1; 0 none)
    /// the bot lets the clock run out to revive, once with cash and once with a video.
    AutoPlayer(engine::World& world, int levels, int failLevel = 0);
    /// 0 when every level was completed in its time, 1 otherwise.
    int Run();
    /// Cash the bot spent in the shop.
    int cashSpent() const { return menu_.cashSpent(); }
    /// What the bot bought in the shop, one "Name for $price" each.
    const std::vector<std::string>& bought() const { return menu_.bought(); }
    /// Writes a row of figures for each level completed to the CSV file at `path` (see
    /// LevelReport), starting it afresh.
    void WriteLevelReport(const std::string& path) { levelReport_ = LevelReport(path); }

private:
    enum class Outcome { Playing, Done, Failed };
    Outcome Step();
    void PlayLevel();
    bool TapButton(engine::SceneObject* panelOrButton, const std::string& nameContains);
    void Report(const std::string& line) const;
    void CountWin(const Level_Handler* level, const GameHandler* gh);
    void ReportSummary() const;
    void BeginFigures(int scene);
    void WatchFigures(const GameHandler* gh);
    void ReportFigures(const std::string& kind, float budget, float used);

    engine::World& world_;
    MenuPlayer menu_;
    int levelsWanted_;
    int levelsDone_ = 0;
    int winsCounted_ = 0;  // stored wins the bot has reported
    int lastScene_ = -2;
    int lastState_ = -1;
    double levelStartTime_ = 0.0;
    double nextActionTime_ = 0.0;
    int orbitDirection_ = 1;
    int levelNumber_ = 0;  // the level the menu's Play loads, when the level scene came up
    int completedAtStart_ = 0;  // stored "LevelCompleted" when the bot began: wins count from it
    int failedLoadsAtStart_ = 0;  // scene loads that had failed before the bot began
    int levelsPlayed_ = 0;  // level scenes the bot has entered, counted from 1
    BotReviver reviver_;
    HiddenLevelBot hidden_;
    DragPlayer dragPlayer_;
    LevelReport levelReport_;
    LevelFigures figures_;  // of the level scene being played
    bool measured_ = false;  // figures_ has the visibility of the objects to find
    bool tapsBlocked_ = false;  // a rapid-tap penalty blocks finding
    int guideGesturesBefore_ = 0;

    // What the final summary says, kept as running figures however long the bot plays.
    struct Summary {
        double secondsUsed = 0.0;
        int objectsFound = 0;
        std::string slowest;  // the completion line of the level that took longest
        double slowestSeconds = -1.0;
    } summary_;
};

}  // namespace game
