/*
 * Turns enable changes into callbacks, and hands routines and timed calls to the schedulers of the
 * current World. enabled_ holds what was asked for, while enableCalled_ records whether the
 * behaviour counts as enabled, so each change calls back once. Named operations are looked up in
 * the type record that Type() caches.
 */
#include "engine/scene/Behaviour.h"

#include "engine/log/Log.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

Behaviour::~Behaviour() = default;

Transform& Behaviour::transform() const { return owner_->transform(); }

const std::string& Behaviour::name() const { return owner_->name; }

bool Behaviour::isActiveAndEnabled() const { return enableCalled_; }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // With the object inactive or destruction pending, the new setting is only stored and no
    // callback runs here.
    if (!owner_ || !owner_->activeInHierarchy() || destroyPending_) return;
    if (enabled && !enableCalled_) {
        // Set before OnEnable, so a SetEnabled(false) made inside that callback reaches the other
        // branch and runs OnDisable.
        enableCalled_ = true;
        World::Current().OnBehaviourEnabled(*this);
        OnEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        World::Current().OnBehaviourLeftPhase();
        OnDisable();
    }
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy()) {
        LogError("StartRoutine: " + name() + " is inactive, the routine does not run");
        return 0;
    }
    return World::Current().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) { World::Current().Routines().Stop(id); }

void Behaviour::StopAllRoutines() { World::Current().Routines().StopAll(*this); }

void Behaviour::Invoke(std::string_view operation, float delay) {
    // The due time is absolute: at time 10, a delay of 2.5 schedules for 12.5. The zero rate marks
    // a single call.
    World::Current().Invokes().Schedule(*this, operation, Time::time + double(delay), 0.0f);
}

void Behaviour::InvokeRepeating(std::string_view operation, float delay, float rate) {
    World::Current().Invokes().Schedule(*this, operation, Time::time + double(delay), rate);
}

void Behaviour::CancelInvoke() { World::Current().Invokes().Cancel(*this); }

void Behaviour::CancelInvoke(std::string_view operation) { World::Current().Invokes().Cancel(*this, operation); }

bool Behaviour::IsInvoking(std::string_view operation) const {
    return World::Current().Invokes().IsScheduled(*this, operation);
}

bool Behaviour::CallOperation(std::string_view operation, const Value& argument) {
    const OperationInfo* op = Type().FindOperation(operation);
    if (!op) return false;
    try {
        op->call(*this, argument);
    } catch (const FieldError& e) {
        LogError(std::string(operation) + " on " + name() + ": " + e.what());
    }
    // True means the operation exists, even if it threw a FieldError; other exceptions pass
    // through to the caller.
    return true;
}

const TypeInfo& Behaviour::Type() const {
    if (!type_) {
        // typeid names the concrete class only after construction, and the answer is kept, so the
        // first call must not come from a base constructor.
        const TypeInfo* t = TypeRegistry::ForCppType(typeid(*this));
        static const TypeInfo unregistered{"(unregistered)", nullptr, nullptr, {}, {}};
        const_cast<Behaviour*>(this)->type_ = t ? t : &unregistered;
    }
    return *type_;
}

}  // namespace engine
