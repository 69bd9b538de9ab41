/*
 * Accepts or rejects the objects that enter the container's trigger. SortObjectsHandler arms it
 * through InitContainer with a name and a capacity; until then entering objects are ignored. An
 * accepted object is counted and reported to the handler at once, while the ObjectEntered routine
 * moves it in and shrinks it over several frames. When the container is full, the lid closes after
 * a short delay and a finishing routine destroys the collected objects.
 */
#include "game/levels/sort/SortedObjectContainer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/levels/match/DragRigidbody.h"
#include "game/levels/sort/SortObjectsHandler.h"

namespace game {

// Resets the count but not collectedObjects, which the routines of the previous fill empty, so a
// new cycle must wait until they are done.
void SortedObjectContainer::InitContainer(const std::string& objName, SortObjectsHandler* objectsHandler,
                                          int maxCapacity) {
    if (ContainerLid) ContainerLid->SetActive(false);
    containerObjectName = objName;
    requiredPos = transform().position();
    if (nameText) nameText->text = objName;
    objectsHandler_ = objectsHandler;
    objectCapacity = maxCapacity;
    objectCapacityUsed = 0;
    isInitialized = true;
}

void SortedObjectContainer::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = other.gameObject();
    DragRigidbody* drag = object.GetComponent<DragRigidbody>();
    // An accepted object loses its DragRigidbody in ObjectEntered, so once that is gone, entering
    // the trigger again has no effect.
    if (!isInitialized || !drag) return;
    if (object.name != containerObjectName || full()) {
        drag->HandleInputEnd();
        drag->AddForce(glm::vec3(0.0f, 1.0f, 1.0f), true, 150.0f);
        if (misMatchEffect) misMatchEffect->Play();
        return;
    }
    // Centres the object over the container but keeps its height: a container at (2, 0, 5) and an
    // object at height 1.5 give (2, 1.5, 5).
    const glm::vec3 dropPoint(requiredPos.x, object.transform().position().y, requiredPos.z);
    drag->HandleInputEnd();
    StartRoutine(ObjectEntered(&object, dropPoint, drag));
    // Has to come before the calls to full() below, or the object that fills the container would
    // not be seen as the last one.
    ++objectCapacityUsed;
    collectedObjects.emplace_back(&object);
    if (objectsHandler_) objectsHandler_->CheckForLevelComplete(object.name, full());
    if (full()) Invoke("ContainerFilled", 0.2f);
}

void SortedObjectContainer::ContainerFilled() {
    if (ContainerLid) ContainerLid->SetActive(true);
}

engine::Routine SortedObjectContainer::ObjectEntered(engine::SceneObject* obj, glm::vec3 endPos,
                                                     DragRigidbody* dragRigidbody) {
    engine::Ref<engine::SceneObject> object = obj;
    // Taken: it can no longer be picked.
    engine::Destroy(dragRigidbody);
    obj->layer = 0;
    engine::Ref<engine::Rigidbody> body = obj->GetComponent<engine::Rigidbody>();
    // Kinematic while the routine sets the position, so that gravity and collisions do not pull
    // against the move.
    if (body) body->isKinematic = true;
    const glm::vec3 start = obj->transform().position();
    const glm::vec3 scale = obj->transform().localScale();
    const glm::vec3 smaller = scale / 1.5f;

    float t = 0.0f;
    while (t < 1.0f && object) {
        // Takes a quarter of a second; the clamp to 1 makes the last step land exactly on endPos.
        t = std::min(t + engine::Time::deltaTime * 4.0f, 1.0f);
        object->transform().SetPosition(glm::mix(start, endPos, t));
        co_await engine::EndOfFrame{};
    }
    if (body) body->isKinematic = false;  // it falls in
    t = 0.0f;
    // Shrinks to two thirds of the size in half a second. The loop runs its full time even if the
    // object is gone, so the clearing below is still reached.
    do {
        t = std::min(t + engine::Time::deltaTime * 2.0f, 1.0f);
        if (object) object->transform().SetLocalScale(glm::mix(scale, smaller, t));
        co_await engine::EndOfFrame{};
    } while (t < 1.0f);

    // The first routine to get here with the container full destroys all the collected objects,
    // including ones whose own routine is still running; that is why the loops above test their
    // Ref every frame.
    if (!full()) co_return;
    while (!collectedObjects.empty()) {
        if (collectedObjects.front()) engine::Destroy(collectedObjects.front().get());
        collectedObjects.erase(collectedObjects.begin());
    }
}

void SortedObjectContainer::Reflect(engine::Reflection<SortedObjectContainer>& r) {
    r.Field("misMatchEffect", &SortedObjectContainer::misMatchEffect)
        .Field("nameText", &SortedObjectContainer::nameText)
        .Field("ContainerLid", &SortedObjectContainer::ContainerLid)
        .Operation("ContainerFilled", &SortedObjectContainer::ContainerFilled);
}

}  // namespace game

using game::SortedObjectContainer;
ENGINE_REFLECT(SortedObjectContainer);
