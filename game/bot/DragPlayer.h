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
    /// dragged this time (also while the full containers wait for their next kinds).
    bool PlaySort(engine::ScriptedInput& input);
    /// What the level's end report says of the pairs matched ("3/6 pairs matched").
    static std::string MatchProgress();
    /// What the end report of a sort level says of what is left ("2 objects left over").
    static std::string SortProgress();
};

}  // namespace game
