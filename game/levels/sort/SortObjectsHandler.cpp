/*
 * Fills the heap and hands out work to the containers in cycles. Start collects the candidates,
 * checks the scene's settings, draws the kinds in play and spawns copies of each, then begins the
 * first cycle. In a cycle InitContainer gives containers a kind and a capacity; they report each
 * accepted object to CheckForLevelComplete, which shortens that kind's list and schedules the next
 * cycle once all the containers in use are full. The activeObjects lists link the cycles, as their
 * lengths decide which kinds can still be offered. When none can, onNothingLeftToSort is called.
 */
#include "game/levels/sort/SortObjectsHandler.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "game/core/MissingObject.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/match/MatchCamera.h"
#include "game/levels/match/Scatter.h"
#include "game/levels/sort/SortedObjectContainer.h"

namespace game {
namespace {

// Longer than a container takes to close its lid (0.2 s) and clear its last drop (3/4 s).
constexpr float kNextCycleDelay = 1.0f;

}  // namespace

void SortObjectsHandler::Start() { InitSortObjectsHandler(); }

// Returns the first problem found. It compares against allObjects, so the candidates must have
// been collected before the call.
std::string SortObjectsHandler::SetUpProblem() const {
    if (!objectsParent) return "objectsParent is empty";
    // The upper number is itself never drawn, hence the "- 1" below: {3, 6} gives 3 to 5 kinds,
    // which takes at least 5 candidates and min(4, 5) = 4 containers.
    if (objectsToSpawnMinMaxRange.size() != 2 || objectsToSpawnMinMaxRange[0] >= objectsToSpawnMinMaxRange[1] ||
        objectsToSpawnMinMaxRange[0] < 1)
        return "objectsToSpawnMinMaxRange must be two numbers, 1 <= low < high";
    if (objectsToSpawnMinMaxRange[1] - 1 > int(allObjects.size()))
        return "objectsToSpawnMinMaxRange allows " + std::to_string(objectsToSpawnMinMaxRange[1] - 1) +
               " kinds but objectsParent has " + std::to_string(allObjects.size()) + " candidates";
    if (spawnObjectCloneMinRange < 1 || spawnObjectCloneMinRange >= spawnObjectCloneMaxRange)
        return "spawnObjectCloneMinRange and spawnObjectCloneMaxRange must be 1 <= min < max";
    const int needed = std::min(4, objectsToSpawnMinMaxRange[1] - 1);
    const auto set = std::count_if(objectContainers.begin(), objectContainers.end(), [](const auto& c) { return bool(c); });
    if (set < needed)
        return "objectContainers has " + std::to_string(set) + " containers for up to " + std::to_string(needed) + " kinds";
    return {};
}

// Meant to run once per scene, as allObjects and activeObjects are appended to and not cleared.
// With a set-up problem it stops before anything is spawned, so the containers stay uninitialised
// and ignore whatever enters them.
void SortObjectsHandler::InitSortObjectsHandler() {
    if (objectsParent)
        for (engine::Transform* child : objectsParent->transform().children()) allObjects.emplace_back(&child->gameObject());
    if (const std::string problem = SetUpProblem(); !problem.empty()) {
        engine::LogError("SortObjectsHandler in " + ActiveSceneName() + ": " + problem + "; the level cannot be played");
        return;
    }
    objectsToSpawn = engine::Random::Range(objectsToSpawnMinMaxRange[0], objectsToSpawnMinMaxRange[1]);
    randomNumList = GenerateRandomNumList(0, int(allObjects.size()), objectsToSpawn);
    InitObjects();
    InitContainer();
    if (camera) camera->isCamActive = true;
    else ReportMissing("SortObjectsHandler.camera is empty: nothing can be dragged");
    // Sort levels have no hints.
    if (CanvasManager* hud = CanvasManager::instance; hud && hud->hintParent) hud->hintParent->SetActive(false);
}

// Draws listCount different numbers from min up to but not including max, in random order, by
// drawing again on a duplicate: for 0, 5 and 3, draws of 4, 4, 1, 0 give {4, 1, 0}.
std::vector<int> SortObjectsHandler::GenerateRandomNumList(int min, int max, int listCount) {
    std::vector<int> list;
    // Without this test the loop below would never end, as there would be too few different
    // numbers to fill the list.
    if (max - min < listCount) return list;  // could never be drawn
    while (int(list.size()) < listCount) {
        const int drawn = engine::Random::Range(min, max);
        if (std::find(list.begin(), list.end(), drawn) == list.end()) list.push_back(drawn);
    }
    return list;
}

void SortObjectsHandler::InitObjects() {
    // The candidate itself is the first object of its kind; the copies are added behind it.
    for (int k : randomNumList) activeObjects.push_back({allObjects[size_t(k)]->name, {allObjects[size_t(k)]}});
    engine::SceneObject* holder = engine::World::Current().CreateObject("Active Object Holder");
    for (ActiveObject& kind : activeObjects) {
        engine::SceneObject* first = kind.activeObjectsClones.front();
        first->SetActive(true);
        first->transform().SetParent(&holder->transform());
        RandomlyPositionObjects(first);
        // With the default range of 1 and 10 this gives 1 to 9 copies, so 2 to 10 objects with the
        // original. SetUpProblem insists on a minimum of 1, which leaves every kind with the two
        // objects InitContainer asks for.
        const int copies = engine::Random::Range(spawnObjectCloneMinRange, spawnObjectCloneMaxRange);
        for (int c = 0; c < copies; ++c) {
            engine::SceneObject* copy = engine::Instantiate(*first, &holder->transform());
            // Containers accept an object by comparing names, and CheckForLevelComplete finds its
            // kind the same way, so a copy needs exactly the original's name.
            copy->name = first->name;
            RandomlyPositionObjects(copy);
            kind.activeObjectsClones.emplace_back(copy);
        }
    }
}

void SortObjectsHandler::InitContainer() {
    // A cycle starts from empty containers, and only with kinds the heap can still fill one of
    // them with (a capacity is at most one less than what is left of the kind).
    containerFilled = 0;
    // Holds indices into activeObjects, while the numbers drawn below are indices into this list.
    // With 3, 1 and 2 objects left, kinds is {0, 2}; a draw of {1, 0} then gives the first
    // container activeObjects[2] and the second activeObjects[0].
    std::vector<int> kinds;
    for (size_t k = 0; k < activeObjects.size(); ++k)
        if (activeObjects[k].activeObjectsClones.size() >= 2) kinds.push_back(int(k));
    containerInitialized = std::min(4, int(kinds.size()));
    if (containerInitialized == 0) {
        engine::Log("Nothing left to sort");
        if (onNothingLeftToSort) onNothingLeftToSort();
        return;
    }
    const std::vector<int> drawn = GenerateRandomNumList(0, int(kinds.size()), containerInitialized);
    // When fewer kinds remain than in the cycle before, the containers beyond this count are not
    // touched: they are still full and so keep turning objects away.
    for (size_t a = 0; a < drawn.size(); ++a) {
        ActiveObject& kind = activeObjects[size_t(kinds[size_t(drawn[a])])];
        // With 3 objects left the capacity is 1 or 2, so filling the container always leaves at
        // least one of the kind in the heap.
        const int capacity = engine::Random::Range(1, int(kind.activeObjectsClones.size()));
        objectContainers[a]->gameObject().SetActive(true);
        objectContainers[a]->InitContainer(kind.name, this, capacity);
    }
}

void SortObjectsHandler::RandomlyPositionObjects(engine::SceneObject* obj) {
    obj->transform().SetPosition(RandomPointIn(minRandomRange, maxRandomRange));
}

void SortObjectsHandler::CheckForLevelComplete(const std::string& objectName, bool isContainerFilled) {
    if (isContainerFilled) ++containerFilled;
    const auto kind = std::find_if(activeObjects.begin(), activeObjects.end(),
                                   [&](const ActiveObject& a) { return a.name == objectName; });
    if (kind != activeObjects.end() && !kind->activeObjectsClones.empty()) {
        // Which entry goes does not matter: after spawning, only the length of the list is used,
        // as the number of objects left.
        kind->activeObjectsClones.erase(kind->activeObjectsClones.begin());
        if (kind->activeObjectsClones.empty()) engine::Log("All Objects of This Type has been Collected");
    }
    // Reached once per cycle, because a full container accepts nothing more and so makes no
    // further reports. The delayed call names InitContainer by a string that matches its Operation
    // in Reflect; keep them the same when renaming.
    if (containerInitialized == containerFilled) {
        engine::Log("All Containers Filled");
        // Once the lids have closed and the full containers are cleared.
        Invoke("InitContainer", kNextCycleDelay);
    }
}

void SortObjectsHandler::Reflect(engine::Reflection<SortObjectsHandler>& r) {
    r.Field("objectsToSpawnMinMaxRange", &SortObjectsHandler::objectsToSpawnMinMaxRange)
        .Field("camera", &SortObjectsHandler::camera)
        .Field("spawnObjectCloneMinRange", &SortObjectsHandler::spawnObjectCloneMinRange)
        .Field("spawnObjectCloneMaxRange", &SortObjectsHandler::spawnObjectCloneMaxRange)
        .Field("objectsParent", &SortObjectsHandler::objectsParent)
        .Field("minRandomRange", &SortObjectsHandler::minRandomRange)
        .Field("maxRandomRange", &SortObjectsHandler::maxRandomRange)
        .Field("objectContainers", &SortObjectsHandler::objectContainers)
        .Operation("InitContainer", &SortObjectsHandler::InitContainer);
}

}  // namespace game

using game::SortObjectsHandler;
ENGINE_REFLECT(SortObjectsHandler);
