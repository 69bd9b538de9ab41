#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Value.h"

namespace engine {

struct TypeInfo;

/// A node of the scene: name, tag, layer, active flag, transform and its components.
/// Created and destroyed through the World (CreateObject / Destroy), never with new/delete.
class SceneObject final : public Object {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <class T>
    T* AddComponent() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    /// Adds a component of a registered type; null if the type can't be created.
    Behaviour* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (T* t = ComponentCast<T>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (T* t = ComponentCast<T>(c.get()); t && !c->destroyPending_) out.push_back(t);
        return out;
    }
    /// This object's component or the first found depth-first below it; inactive objects are
    /// skipped unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        Walk(includeInactive, [&](SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        Walk(includeInactive, [&](SceneObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

    /// Calls the named operation on every behaviour of this object that has it.
    void SendMessage(std::string_view operation, const Value& argument = {});

    bool destroyPending() const { return destroyPending_; }
    bool keptAcrossLoads() const { return keep_; }
    int RootIndex() const;

private:
    friend class World;
    friend class Transform;
    friend class Behaviour;
    friend class SceneLoader;

    void Attach(std::unique_ptr<Behaviour> component);
    /// Visits this object and its descendants depth-first until `visit` returns false.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        for (Transform* c : transform_.children())
            if (!c->gameObject().Walk(includeInactive, visit)) return false;
        return true;
    }
    void OnHierarchyChanged(bool wasActive);
    void RefreshActive();
    bool ParentActive() const;

    Transform transform_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool live_ = false;  // false while a scene file is being built: no lifecycle yet
    bool destroyPending_ = false;
    bool keep_ = false;
};

}  // namespace engine
