#pragma once
#include <cstddef>
#include "engine/scene/Object.h"

namespace engine {

/// A reference to a scene object or behaviour that reads as null once the target is destroyed.
/// `if (ref)` asks "is there a live instance?".
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->Handle() : ObjectHandle{}) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return static_cast<T*>(Object::Resolve(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

    ObjectHandle Handle() const { return handle_; }
    void SetHandle(ObjectHandle handle) { handle_ = handle; }

private:
    ObjectHandle handle_;
};

}  // namespace engine
