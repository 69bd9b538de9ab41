#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/levelcheck/LevelLint.h"

namespace engine {
class SceneObject;
}

namespace game {

class Level_Handler;
class MatchObjectsHandler;
class SortObjectsHandler;

/// Where the rules of one scene put what they find.
class LintReport {
public:
    explicit LintReport(std::string scene) : scene_(std::move(scene)) {}
    void Add(const engine::SceneObject* object, std::string rule);
    std::vector<LintFinding> Take() { return std::move(findings_); }
    bool empty() const { return findings_.empty(); }

private:
    std::string scene_;
    std::vector<LintFinding> findings_;
};

/// The object's names from the scene's root down, "Room/Cups/Cup (3)".
std::string PathOf(const engine::SceneObject* object);

void LintHiddenLevel(Level_Handler& level, bool bombs, const LintOptions& options, LintReport& report);
void LintMatchLevel(MatchObjectsHandler& level, LintReport& report);
void LintSortLevel(SortObjectsHandler& level, LintReport& report);

/// Draggable candidates: each needs a body, a collider, the drag behaviour and something drawn.
void LintDraggables(const engine::SceneObject& parent, LintReport& report);
/// The box objects are scattered in lies above the floor and inside the room's walls.
void LintScatterBox(const engine::SceneObject& owner, glm::vec3 min, glm::vec3 max, LintReport& report);

}  // namespace game
