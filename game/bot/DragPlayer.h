#pragma once
#include <string>

namespace engine {
class ScriptedInput;
}

namespace game {

/// The bot's hand in match and sort levels: it drags objects with scripted touches (down on the
/// object, moves, up over the target), through the same pointer path as a player's finger.
class DragPlayer {
public:
    /// Match level: the twin of the seated object onto the station, else one object of a kind
    /// whose twin can also be reached. False when nothing could be dragged this time.
    bool PlayMatch(engine::ScriptedInput& input);
    /// Sort level: an object of an open container's kind into it. False when nothing could be
    /// dragged this time.
    bool PlaySort(engine::ScriptedInput& input);
    /// Cycles of the sort level's containers completed while the bot watched.
    int sortCycles() const { return sortCycles_; }
    /// Two cycles are done, or the heap has nothing left to fill a container with. Called every
    /// frame: it counts the cycles as they end.
    bool SortDone();
    /// What the level's end report says of the pairs matched ("3/6 pairs matched").
    static std::string MatchProgress();

private:
    void CountSortCycle();

    int sortCycles_ = 0;
    bool allFullSeen_ = false;
};

}  // namespace game
