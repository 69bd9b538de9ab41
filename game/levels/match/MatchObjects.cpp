/*
 * Runs the station that collects objects in pairs. An object entering the trigger takes the empty
 * seat, completes a pair by name or is thrown back, while a fixed-step routine frees the seat when
 * its object is pulled away. objectsCollected holds the seated object or the pair, and
 * canMatchObjects is false from a match until the swallow ends, which keeps other objects out
 * meanwhile. A match is counted and reported to the level handler before the swallow animation
 * starts.
 */
#include "game/levels/match/MatchObjects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/match/DragRigidbody.h"
#include "game/levels/match/MatchObjectsHandler.h"

namespace game {
namespace {

using State = DragRigidbody::objectStates;

void Play(engine::AudioSource* source) {
    if (source) source->Play();
}

// A missing marker counts as the world origin.
glm::vec3 PositionOf(const engine::SceneObject* marker) {
    return marker ? marker->transform().position() : glm::vec3(0.0f);
}

// A direction of almost no length cannot be normalized, so it gives the identity rotation;
// glm::quat takes w first.
glm::quat LookAlong(const glm::vec3& direction) {
    if (glm::length(direction) < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f));
}

// The station moves what it takes itself: the body stops answering to forces and the joint.
void Hold(engine::SceneObject& object) {
    if (auto* body = object.GetComponent<engine::Rigidbody>()) {
        body->collisionDetectionMode = engine::CollisionDetectionMode::Discrete;
        body->isKinematic = true;
    }
}

// Advances a 0 to 1 progress value. The cap makes the last step land exactly on the target: at
// speed 3 and 0.02 s a frame, t grows by 0.06 and reaches 1 on the 17th frame, about a third of a
// second in.
float Step(float t, float speed) { return std::min(t + engine::Time::deltaTime * speed, 1.0f); }

}  // namespace

void MatchObjects::Awake() { openCloseAnimCode = engine::Animator::StringToHash("DoorAnim"); }

void MatchObjects::Start() { StartRoutine(CheckForMatchedObjects()); }

// Loops without end, looking once per fixed step whether the seated object was pulled out. It
// stands aside during a swallow, when canMatchObjects is false.
engine::Routine MatchObjects::CheckForMatchedObjects() {
    for (;;) {
        if (objectsCollected.size() == 1 && objectsCollected[0] && canMatchObjects) {
            DragRigidbody& seated = *objectsCollected[0];
            // Only the distance along z counts. With the default limit of 1.0, an object 1.2 away
            // frees the seat and one 0.8 away keeps it, however far it moved sideways.
            const float away = std::abs(seated.transform().position().z - transform().position().z);
            if (away > ref_Distance_.x && seated.objectState == State::Is_Placed) {
                // Back to Not_Placed, otherwise OnTriggerEnter would ignore the object when it is
                // dropped in again.
                seated.objectState = State::Not_Placed;
                engine::Log("Remove Object  : " + seated.gameObject().name);
                objectsCollected.erase(objectsCollected.begin());
            }
        }
        co_await engine::NextFixedStep{};
    }
}

void MatchObjects::OnTriggerEnter(engine::Collider& other) {
    DragRigidbody* dragRB = other.gameObject().GetComponent<DragRigidbody>();
    // During a swallow or after the win, whatever can be dragged is sent back out, even a fitting
    // partner.
    if (!canMatchObjects || isLevelCompleted) {
        if (dragRB) ThrowBack(*dragRB, glm::vec3(0.0f, 1.0f, 1.0f));
        return;
    }
    // The state test keeps a seated object that re-enters the trigger from being matched with
    // itself. IsFirstObject also does the seating, so the order of the conditions matters: the
    // match is tried only when the seat was already taken.
    if (dragRB && dragRB->objectState != State::Is_Placed && !IsFirstObject(dragRB)) IsObjectMatched(dragRB);
}

// Contacts with a solid collider arrive here, those with a trigger in OnTriggerEnter. The handler
// makes the station's collider a trigger in StartGamePlay; before that, a solid one just pushes
// objects off, without the mismatch sound.
void MatchObjects::OnCollisionEnter(engine::Collision& collision) {
    if (auto* dragRB = collision.gameObject().GetComponent<DragRigidbody>())
        dragRB->AddForce(glm::vec3(0.0f, 2.0f, 1.0f), true, 125.0f);
}

// Ends the drag before applying the push, then plays the mismatch sound.
void MatchObjects::ThrowBack(DragRigidbody& dragRB, const glm::vec3& direction) {
    dragRB.HandleInputEnd();
    dragRB.AddForce(direction, true, 150.0f);
    Play(misMatchEffect);
}

glm::vec3 MatchObjects::SeatFacing(const engine::SceneObject* seat, const engine::SceneObject* lookAt) const {
    return PositionOf(lookAt) - PositionOf(seat);
}

// Seats the object if nothing is collected yet and returns true; false leaves it untouched for
// IsObjectMatched.
bool MatchObjects::IsFirstObject(DragRigidbody* dragRB) {
    if (!objectsCollected.empty()) return false;
    engine::Log("First Object  : " + dragRB->gameObject().name);
    dragRB->objectState = State::Is_Placed;
    StartRoutine(ObjectEntered(&dragRB->gameObject(), PositionOf(object1Pos), SeatFacing(object1Pos, lookAtPos1)));
    objectsCollected.emplace_back(dragRB);
    return true;
}

// Needs a non-empty objectsCollected, which OnTriggerEnter ensures by trying IsFirstObject before.
void MatchObjects::IsObjectMatched(DragRigidbody* dragRB) {
    engine::Log("Second Object  : " + dragRB->gameObject().name);
    DragRigidbody* seated = objectsCollected.front();
    // Equal names make a pair, which is why the handler gives each twin the name of its original.
    // If the seated object no longer exists, the newcomer is thrown back too.
    if (!seated || seated->gameObject().name != dragRB->gameObject().name) {
        ThrowBack(*dragRB, glm::vec3(0.0f, 2.0f, 1.0f));
        return;
    }
    dragRB->objectState = State::Is_Placed;
    objectsCollected.emplace_back(dragRB);
    // Neither of the pair can be picked again.
    for (DragRigidbody* collected : objectsCollected)
        if (collected && !collected->colliders.empty() && collected->colliders[0]) collected->colliders[0]->SetEnabled(false);
    ObjectMatched();
}

void MatchObjects::ObjectMatched() {
    if (!canMatchObjects) return;
    // Closed here and opened again in InitForNextObjects, so one pair is counted once and nothing
    // joins it during the swallow.
    canMatchObjects = false;
    objectsMatched += 1.0f;
    UpdateUI();
    const std::string kind = objectsCollected.front() ? objectsCollected.front()->gameObject().name : "";
    // Comparing floats for equality works here because both hold small whole numbers. The handler
    // can also report the win earlier, when no kinds are left.
    if (matchObjectsHandler) isLevelCompleted = matchObjectsHandler->IsLevelComplete(kind, objectsMatched == objectsToMatch);
    StartRoutine(SwallowObjects());
}

void MatchObjects::UpdateUI() {
    CanvasManager* hud = CanvasManager::instance;
    if (!hud || !hud->objectMatchTarget_Text) return;
    char text[32];
    // Three matches of ten read 03/10.
    std::snprintf(text, sizeof text, "%02d/%02d", int(objectsMatched), int(objectsToMatch));
    hud->objectMatchTarget_Text->text = text;
}

// Called by MatchCamera on each release in a match level. An object dragged beyond the limit has
// already been dropped from the list by CheckForMatchedObjects and so is left where it is; one
// still listed glides back.
void MatchObjects::CheckIfObjectHasLeft(engine::SceneObject* obj) {
    // Only a seat that is waiting takes its object back: during a swallow both objects are
    // the swallow's.
    if (objectsCollected.size() != 1 || !canMatchObjects || !objectsCollected[0]) return;
    if (&objectsCollected[0]->gameObject() != obj) return;
    StartRoutine(ObjectEntered(obj, PositionOf(object1Pos), SeatFacing(object1Pos, lookAtPos1)));
}

// The vectors are taken by value because the routine outlives the call: references to the caller's
// temporaries would dangle after the first wait.
engine::Routine MatchObjects::ObjectEntered(engine::SceneObject* obj, glm::vec3 endPos, glm::vec3 lookatPos) {
    // Held as a Ref so that the loop can test after each frame whether the object still exists.
    engine::Ref<engine::SceneObject> object = obj;
    Hold(*obj);
    const glm::vec3 startPosition = obj->transform().position();
    const glm::quat startRotation = obj->transform().rotation();
    const glm::quat endRotation = LookAlong(lookatPos);
    float t = 0.0f;
    while (t < 1.0f && object) {
        t = Step(t, 3.0f);
        object->transform().SetPosition(glm::mix(startPosition, endPos, t));
        // A component-wise blend of two rotations is not of unit length, so it is normalized
        // before use.
        object->transform().SetRotation(glm::normalize(glm::lerp(startRotation, endRotation, t)));
        co_await engine::EndOfFrame{};
    }
}

// Plays three legs one after another: the second object flies to seat 2, both meet at mergePos,
// then both shrink into the station. At speeds 3, 4 and 3 that takes about 0.33 + 0.25 + 0.33 =
// 0.92 seconds.
engine::Routine MatchObjects::SwallowObjects() {
    std::vector<engine::Ref<engine::SceneObject>> pair;
    for (DragRigidbody* collected : objectsCollected) {
        if (!collected) continue;
        Hold(collected->gameObject());
        pair.emplace_back(&collected->gameObject());
    }
    // With one of the pair gone there is nothing to animate, but the station is still cleared and
    // reopened below.
    if (pair.size() == 2) {
        engine::Ref<engine::SceneObject> a = pair[0], b = pair[1];
        // Tested before each step, since either object may disappear while the routine waits; the
        // remaining legs then end at once.
        auto alive = [&] { return a && b; };

        // B into seat 2.
        float t = 0.0f;
        const glm::vec3 bStart = b->transform().position();
        const glm::quat bStartRotation = b->transform().rotation();
        const glm::quat bRotation = LookAlong(SeatFacing(object2Pos, lookAtPos2));
        while (t < 1.0f && alive()) {
            t = Step(t, 3.0f);
            b->transform().SetPosition(glm::mix(bStart, PositionOf(object2Pos), t));
            b->transform().SetRotation(glm::normalize(glm::lerp(bStartRotation, bRotation, t)));
            co_await engine::EndOfFrame{};
        }

        // The two meet.
        t = 0.0f;
        // Each leg starts from where the objects are now, so there is no jump between legs.
        glm::vec3 aFrom = alive() ? a->transform().position() : glm::vec3(0.0f);
        glm::vec3 bFrom = alive() ? b->transform().position() : glm::vec3(0.0f);
        bool soundPlayed = false;
        while (t < 1.0f && alive()) {
            t = Step(t, 4.0f);
            // The flag lets the sounds play once, in the first frame past three quarters of the
            // way, just before the objects touch.
            if (t > 0.75f && !soundPlayed) {
                soundPlayed = true;
                Play(matchedEffect);
                Play(matchedEffect1);
            }
            a->transform().SetPosition(glm::mix(aFrom, PositionOf(mergePos), t));
            b->transform().SetPosition(glm::mix(bFrom, PositionOf(mergePos), t));
            co_await engine::EndOfFrame{};
        }

        // Swallowed behind the doors.
        t = 0.0f;
        aFrom = alive() ? a->transform().position() : glm::vec3(0.0f);
        bFrom = alive() ? b->transform().position() : glm::vec3(0.0f);
        const glm::vec3 aScale = alive() ? a->transform().localScale() : glm::vec3(1.0f);
        const glm::vec3 bScale = alive() ? b->transform().localScale() : glm::vec3(1.0f);
        for (engine::Animator* door : doorAnimator)
            if (door) door->SetTrigger(openCloseAnimCode);
        while (t < 1.0f && alive()) {
            t = Step(t, 3.0f);
            // Read anew each frame, so the pair follows the station if it moves.
            const glm::vec3 centre = transform().position();
            a->transform().SetPosition(glm::mix(aFrom, centre, t));
            b->transform().SetPosition(glm::mix(bFrom, centre, t));
            a->transform().SetLocalScale(glm::mix(aScale, glm::vec3(0.0f), t));
            b->transform().SetLocalScale(glm::mix(bScale, glm::vec3(0.0f), t));
            co_await engine::EndOfFrame{};
        }
    }
    // Must run however the animation ended, or canMatchObjects would stay false and the station
    // would refuse everything.
    InitForNextObjects();
}

// Switches the collected objects off rather than destroying them, skipping those already gone,
// then opens the station. After a win isLevelCompleted still keeps it closed to new objects.
void MatchObjects::InitForNextObjects() {
    while (!objectsCollected.empty()) {
        if (DragRigidbody* collected = objectsCollected.front()) collected->gameObject().SetActive(false);
        objectsCollected.erase(objectsCollected.begin());
    }
    canMatchObjects = true;
}

void MatchObjects::EnableColliderTest() {
    if (auto* own = gameObject().GetComponent<engine::Collider>()) own->SetEnabled(true);
}

// objectsToMatch is not among these fields: the handler sets it from objectToCollect during
// set-up.
void MatchObjects::Reflect(engine::Reflection<MatchObjects>& r) {
    r.Field("matchedEffect", &MatchObjects::matchedEffect)
        .Field("matchedEffect1", &MatchObjects::matchedEffect1)
        .Field("misMatchEffect", &MatchObjects::misMatchEffect)
        .Field("object1Pos", &MatchObjects::object1Pos)
        .Field("object2Pos", &MatchObjects::object2Pos)
        .Field("mergePos", &MatchObjects::mergePos)
        .Field("lookAtPos1", &MatchObjects::lookAtPos1)
        .Field("lookAtPos2", &MatchObjects::lookAtPos2)
        .Field("matchObjectsHandler", &MatchObjects::matchObjectsHandler)
        .Field("doorAnimator", &MatchObjects::doorAnimator)
        .Field("ref_Distance_", &MatchObjects::ref_Distance_)
        .Operation("EnableColliderTest", &MatchObjects::EnableColliderTest)
        .Operation("InitForNextObjects", &MatchObjects::InitForNextObjects);
}

}  // namespace game

using game::MatchObjects;
ENGINE_REFLECT(MatchObjects);
