#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace game {

class MatchCamera;
class SortedObjectContainer;

/// Controller of the sort levels, which run by themselves: fills the heap with several objects
/// of each kind in play and gives up to four containers a kind and a capacity, again each time
/// all of them are full.
class SortObjectsHandler : public engine::Behaviour {
public:
    struct ActiveObject {
        std::string name;
        std::vector<engine::Ref<engine::SceneObject>> activeObjectsClones;
    };

    int objectsToSpawn = 3;
    std::vector<int> objectsToSpawnMinMaxRange;
    engine::Ref<MatchCamera> camera;
    int spawnObjectCloneMinRange = 1;
    int spawnObjectCloneMaxRange = 10;
    engine::Ref<engine::SceneObject> objectsParent;
    glm::vec3 minRandomRange{0.0f};
    glm::vec3 maxRandomRange{0.0f};
    std::vector<engine::Ref<SortedObjectContainer>> objectContainers;
    std::vector<engine::Ref<engine::SceneObject>> allObjects;
    int containerInitialized = 0;
    std::vector<ActiveObject> activeObjects;
    std::vector<int> randomNumList;
    int containerFilled = 0;
    /// Told when a cycle finds no kind the heap could still fill a container with: the level's
    /// controller, which this code does not know, ends the level there.
    std::function<void()> onNothingLeftToSort;

    void Start() override;

    void InitSortObjectsHandler();
    std::vector<int> GenerateRandomNumList(int min, int max, int listCount);
    void InitObjects();
    void InitContainer();
    void RandomlyPositionObjects(engine::SceneObject* obj);
    /// A container took an object of `objectName`; `isContainerFilled` when that filled it.
    void CheckForLevelComplete(const std::string& objectName, bool isContainerFilled);

    static void Reflect(engine::Reflection<SortObjectsHandler>& r);

private:
    /// Why the scene cannot be set up (empty when it can).
    std::string SetUpProblem() const;
};

}  // namespace game
