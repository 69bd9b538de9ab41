#pragma once
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

/// One broken rule: the scene file, the object's path in it, and what is wrong.
struct LintFinding {
    std::string scene;
    std::string path;
    std::string rule;

    std::string Line() const;
};

struct LintOptions {
    int yawSteps = 12;  // turns around the room per pitch when measuring findable objects
};

/// Checks scene `index` of the scene list in `world` against what its level kind needs to be
/// played: set-up values, the objects' parts, scatter boxes inside the room, and that every
/// findable object can be seen and tapped from some pose of the camera and is at least a
/// fingertip big. A level scene is left loaded in `world`, its flow held still.
std::vector<LintFinding> LintScene(engine::World& world, int index, const LintOptions& options);

}  // namespace game
