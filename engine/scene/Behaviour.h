#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Value.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;
struct ComponentClass;
struct TypeInfo;

/// A component of a scene object with the engine's lifecycle. Game behaviours and engine
/// components (renderers, colliders, ...) derive from it and override the callbacks they need.
class Behaviour : public Object {
public:
    Behaviour() = default;
    ~Behaviour() override;

    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults clear a flag so the frame loop stops calling behaviours that don't override.
    virtual void Update() { wantsUpdate_ = false; }
    virtual void FixedUpdate() { wantsFixedUpdate_ = false; }
    virtual void LateUpdate() { wantsLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}

    /// Runs `routine` at once up to its first wait; it lives as long as this behaviour's object
    /// stays active and alive, whichever object defined it. Routines it awaits stop with it.
    /// A routine started here to outlive another object (an effect that plays on after the object
    /// that set it off is gone) must be a free or static function taking what it needs by value,
    /// a Ref for any object it may outlive: a member routine of that object, or one holding a
    /// reference to it, would touch it after its destruction.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// Calls the named operation (no argument) after `delay` seconds of game time.
    void Invoke(std::string_view operation, float delay);
    /// Calls it after `delay` and then every `rate` seconds until cancelled.
    void InvokeRepeating(std::string_view operation, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;

    /// Calls the named operation of this behaviour's type; false if it has none.
    bool CallOperation(std::string_view operation, const Value& argument = {});

    const TypeInfo& Type() const;

private:
    friend class SceneObject;
    friend class World;
    friend class RoutineScheduler;
    friend struct ComponentClass;
    friend class PhaseList;

    /// The frame passes whose lists hold this behaviour.
    enum PhaseBit : uint8_t { kInStart = 1, kInUpdate = 2, kInLateUpdate = 4, kInFixedUpdate = 8 };

    SceneObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    mutable ComponentClass* componentClass_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool wantsUpdate_ = true;
    bool wantsFixedUpdate_ = true;
    bool wantsLateUpdate_ = true;
    uint32_t routineCount_ = 0;
    uint8_t phases_ = 0;
    uint64_t order_ = 0;  // creation order, for the frame passes
};

}  // namespace engine
