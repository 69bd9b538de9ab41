#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// Level building for match levels, run on a scene file with hideout-tool: spreads the
/// candidates over the floor and keeps one candidate of each kind.
class MatchObjectsUtility : public engine::Behaviour {
public:
    glm::vec3 randomPosMin{0.0f};
    glm::vec3 randomPosMax{0.0f};
    engine::Ref<engine::SceneObject> objectsParent;
    std::vector<std::string> matchableObjects;

    /// Each candidate to a random point of the floor area; it keeps its height.
    void PlaceObjectsRandomly();
    /// Hides every candidate whose name an earlier one already has.
    void AddObjectsToList();

    static void Reflect(engine::Reflection<MatchObjectsUtility>& r);
};

}  // namespace game
