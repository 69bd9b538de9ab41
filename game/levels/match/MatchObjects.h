#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class DragRigidbody;
class MatchObjectsHandler;

/// The matching station: the first object dropped in waits in seat 1, an object of the same
/// name makes a pair that flies together and is swallowed behind the doors, any other is
/// thrown back out.
class MatchObjects : public engine::Behaviour {
public:
    std::vector<engine::Ref<DragRigidbody>> objectsCollected;
    engine::Ref<engine::AudioSource> matchedEffect;
    engine::Ref<engine::AudioSource> matchedEffect1;
    engine::Ref<engine::AudioSource> misMatchEffect;
    engine::Ref<engine::SceneObject> object1Pos;
    engine::Ref<engine::SceneObject> object2Pos;
    engine::Ref<engine::SceneObject> mergePos;
    engine::Ref<engine::SceneObject> lookAtPos1;
    engine::Ref<engine::SceneObject> lookAtPos2;
    engine::Ref<MatchObjectsHandler> matchObjectsHandler;
    std::vector<engine::Ref<engine::Animator>> doorAnimator;
    int openCloseAnimCode = 0;
    float objectsMatched = 0.0f;
    float objectsToMatch = 0.0f;
    bool canMatchObjects = true;
    glm::vec2 ref_Distance_{1.0f, 1.2f};
    bool isLevelCompleted = false;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collision& collision) override;

    bool IsFirstObject(DragRigidbody* dragRB);
    void IsObjectMatched(DragRigidbody* dragRB);
    void ObjectMatched();
    void UpdateUI();
    /// The player let go of `obj`: the object of seat 1 glides back into it.
    void CheckIfObjectHasLeft(engine::SceneObject* obj);
    engine::Routine ObjectEntered(engine::SceneObject* obj, glm::vec3 endPos, glm::vec3 lookatPos);
    void InitForNextObjects();
    void EnableColliderTest();

    static void Reflect(engine::Reflection<MatchObjects>& r);

private:
    engine::Routine CheckForMatchedObjects();
    engine::Routine SwallowObjects();
    void ThrowBack(DragRigidbody& dragRB, const glm::vec3& direction);
    glm::vec3 SeatFacing(const engine::SceneObject* seat, const engine::SceneObject* lookAt) const;
};

}  // namespace game
