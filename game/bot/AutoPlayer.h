#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace game {

class Objects_Hidden;

/// An object still to find that a tap at `screenPoint` would find now (in view, off the HUD,
/// first along the tap's sphere), or null.
Objects_Hidden* ReachableObject(glm::vec2& screenPoint);

/// Plays levels through the real input path, as a player would: from the splash through the
/// menu's Play button, tapping objects still to find (spaced so rapid tapping never costs time),
/// orbiting when none is in reach, and pressing Next after each win.
class AutoPlayer {
public:
    /// `levels` 0 plays every level scene once.
    AutoPlayer(engine::World& world, int levels);
    /// 0 when every level was completed in its time, 1 otherwise.
    int Run();

private:
    enum class Outcome { Playing, Done, Failed };
    Outcome Step();
    void PlayLevel();
    bool TapButton(engine::SceneObject* panelOrButton, const std::string& nameContains);
    void Report(const std::string& line) const;

    engine::World& world_;
    int levelsWanted_;
    int levelsDone_ = 0;
    int lastScene_ = -2;
    int lastState_ = -1;
    double levelStartTime_ = 0.0;
    double nextActionTime_ = 0.0;
    int orbitDirection_ = 1;
    int levelNumber_ = 0;                // stored "LevelSelected" when the level scene came up
    std::vector<std::string> results_;  // one line per completed level, for the summary
};

}  // namespace game
