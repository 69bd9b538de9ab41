#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Input.h"

namespace engine {

class World;

/// The game's states as `wait-state` names them: the game tells the names and the current one.
struct GameStates {
    std::vector<std::string> names;
    std::function<std::string()> current;
};

/// A short hand-written script of player actions, one a line, each begun when the one before
/// is over:
///   tap X Y
///   drag X1 Y1 X2 Y2 SECONDS
///   pinch X Y FROM_GAP TO_GAP SECONDS   two fingers across X Y; gaps are fractions of the width
///   key NAME                            Escape, Space, Return, ...
///   wait SECONDS                        of game time
///   wait-state NAME                     until the game is in that state
///   quit
/// Any action may begin with "at SECONDS": not before that much game time since the script
/// began. Positions are fractions of the screen from its bottom-left corner. From a # on, a
/// line is a comment.
class InputScript {
public:
    /// Null, with `error` = "FILE:LINE: what is wrong", if the file can't be read or a line is bad.
    static std::optional<InputScript> Load(const std::string& path, const GameStates& states, std::string& error);

    /// Begins what is due; call before each frame.
    void Step(World& world);
    /// Every action is over.
    bool Done(World& world) const;
    /// The action under way or waited for, as "FILE:LINE: text of the line".
    std::string Position() const;

private:
    enum class Kind { Tap, Drag, Pinch, Key, Wait, WaitState, Quit };
    struct Action {
        int line = 0;
        std::string text;
        double at = 0.0;
        Kind kind = Kind::Tap;
        std::vector<double> numbers;
        engine::Key key = engine::Key::Escape;
        std::string state;
    };

    void Begin(World& world, const Action& action);

    std::string path_;
    GameStates states_;
    std::vector<Action> actions_;
    size_t next_ = 0;
    std::optional<double> startTime_;
    double waitUntil_ = 0.0;
};

}  // namespace engine
