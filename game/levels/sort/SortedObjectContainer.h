#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class DragRigidbody;
class SortObjectsHandler;

/// One container of a sort level: takes objects of its kind until it is full, throws anything
/// else back, closes its lid and clears its objects when full.
class SortedObjectContainer : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> misMatchEffect;
    std::string containerObjectName;
    glm::vec3 requiredPos{0.0f};
    engine::Ref<engine::Text> nameText;
    bool isInitialized = false;
    engine::Ref<SortObjectsHandler> objectsHandler_;
    int objectCapacity = 0;
    int objectCapacityUsed = 0;
    std::vector<engine::Ref<engine::SceneObject>> collectedObjects;
    engine::Ref<engine::SceneObject> ContainerLid;

    void InitContainer(const std::string& objName, SortObjectsHandler* objectsHandler, int maxCapacity);
    void OnTriggerEnter(engine::Collider& other) override;
    void ContainerFilled();
    engine::Routine ObjectEntered(engine::SceneObject* obj, glm::vec3 endPos, DragRigidbody* dragRigidbody);

    static void Reflect(engine::Reflection<SortedObjectContainer>& r);

private:
    bool full() const { return objectCapacityUsed == objectCapacity; }
};

}  // namespace game
