/*
 * Edits the children of objectsParent in two separate commands, both of which do nothing when that
 * reference is empty. One scatters the children using the points drawn in Scatter; the other
 * records each new name in matchableObjects and deactivates children whose name is already there.
 */
#include "game/levels/match/MatchObjectsUtility.h"

#include <algorithm>

#include "engine/scene/FieldCodecs.h"
#include "game/levels/match/Scatter.h"

namespace game {

void MatchObjectsUtility::PlaceObjectsRandomly() {
    if (!objectsParent) return;
    for (engine::Transform* child : objectsParent->transform().children()) {
        // A full point is drawn for each child, height included, although the height is then
        // dropped.
        const glm::vec3 drawn = RandomPointIn(randomPosMin, randomPosMax);
        child->SetPosition({drawn.x, child->position().y, drawn.z});
    }
}

void MatchObjectsUtility::AddObjectsToList() {
    if (!objectsParent) return;
    for (engine::Transform* child : objectsParent->transform().children()) {
        const std::string& name = child->gameObject().name;
        // Names already in the list when the pass begins count as taken too, since it is not
        // cleared first.
        if (std::find(matchableObjects.begin(), matchableObjects.end(), name) != matchableObjects.end())
            child->gameObject().SetActive(false);
        else
            matchableObjects.push_back(name);
    }
}

void MatchObjectsUtility::Reflect(engine::Reflection<MatchObjectsUtility>& r) {
    r.Field("randomPosMin", &MatchObjectsUtility::randomPosMin)
        .Field("randomPosMax", &MatchObjectsUtility::randomPosMax)
        .Field("objectsParent", &MatchObjectsUtility::objectsParent)
        .Field("matchableObjects", &MatchObjectsUtility::matchableObjects)
        .Operation("PlaceObjectsRandomly", &MatchObjectsUtility::PlaceObjectsRandomly)
        .Operation("AddObjectsToList", &MatchObjectsUtility::AddObjectsToList);
}

}  // namespace game

using game::MatchObjectsUtility;
ENGINE_REFLECT(MatchObjectsUtility);
