/*
 * Owns an object's components and turns changes of its active flag or parent into lifecycle
 * callbacks. SetActive and OnHierarchyChanged both end in RefreshActive, which works out the
 * effective state, calls the components if it differs from the stored one, then descends to the
 * children. The current World is told of components as they are attached and enabled.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace engine {

SceneObject::SceneObject(std::string n) : name(std::move(n)), transform_(*this) {}

SceneObject::~SceneObject() = default;

// The owner is set before the world hears of the component, so the world can already reach this
// object through it.
void SceneObject::Attach(std::unique_ptr<Behaviour> component) {
    component->owner_ = this;
    Behaviour& c = *component;
    components_.push_back(std::move(component));
    World::Current().OnComponentAttached(c);
}

Behaviour* SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.create) return nullptr;
    auto owned = type.create();
    Behaviour* raw = owned.get();
    Attach(std::move(owned));
    return raw;
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    RefreshActive();
}

// A root has nothing above it to switch it off, so it counts as having an active parent.
bool SceneObject::ParentActive() const {
    const Transform* p = transform_.parent();
    return !p || p->gameObject().activeInHierarchy_;
}

void SceneObject::OnHierarchyChanged(bool) { RefreshActive(); }

void SceneObject::RefreshActive() {
    const bool now = live_ && activeSelf_ && ParentActive() && !destroyPending_;
    if (now == activeInHierarchy_) return;
    // Stored before any callback runs: a nested SetActive compares against it, and children read
    // it through ParentActive.
    activeInHierarchy_ = now;
    // Callbacks may add components or children: index loops and a snapshot of the children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Behaviour& b = *components_[i];
        if (b.destroyPending_) continue;
        if (now) {
            if (!activeInHierarchy_) break;  // a callback deactivated us again
            // Awake runs once per component, even for a disabled one. OnEnable follows only if it
            // is enabled, and before the next component's Awake.
            if (!b.awoken_) {
                b.awoken_ = true;
                b.Awake();
            }
            if (b.enabled_ && !b.enableCalled_ && activeInHierarchy_) {
                b.enableCalled_ = true;
                World::Current().OnBehaviourEnabled(b);
                b.OnEnable();
            }
        } else {
            // Only a component that got OnEnable gets OnDisable, so the two stay paired.
            if (b.enableCalled_) {
                b.enableCalled_ = false;
                World::Current().OnBehaviourLeftPhase();
                b.OnDisable();
            }
            // Outside the test above, so the routines of a disabled component stop too.
            World::Current().Routines().StopAll(b);
        }
    }
    const std::vector<Transform*> children = transform_.children();
    for (Transform* c : children) c->gameObject().RefreshActive();
}

void SceneObject::SendMessage(std::string_view operation, const Value& argument) {
    bool handled = false;
    // There is no early exit: a component that handles the call does not keep it from the later
    // ones.
    for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyPending_ && components_[i]->CallOperation(operation, argument)) handled = true;
    if (!handled) LogError("SendMessage " + std::string(operation) + " has no receiver on " + name);
}

// Counts the parentless objects ahead of this one in the world's list. With the order root, its
// child, this object, the result is 1.
int SceneObject::RootIndex() const {
    int index = 0;
    for (const auto& o : World::Current().objects()) {
        if (o.get() == this) return index;
        if (!o->transform().parent()) ++index;
    }
    return index;
}

}  // namespace engine
