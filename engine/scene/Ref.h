#pragma once
#include <cstddef>
#include "engine/scene/Object.h"

#ifndef NDEBUG
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#endif

namespace engine {

#ifndef NDEBUG
/// A reference used through `->` or `*` with no live target: a programming error. Builds with
/// assertions stop here, naming the referenced type, instead of crashing somewhere inside it.
[[noreturn]] inline void DeadReference(const std::type_info& type, ObjectHandle handle) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const char* name = status == 0 && readable ? readable : type.name();
    if (handle == ObjectHandle{}) std::fprintf(stderr, "empty reference to %s dereferenced\n", name);
    else std::fprintf(stderr, "reference to a destroyed %s dereferenced\n", name);
    std::free(readable);
    std::abort();
}
#endif

/// A reference to a scene object or behaviour that reads as null once the target is destroyed.
/// `if (ref)` asks "is there a live instance?"; `->` and `*` expect one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->Handle() : ObjectHandle{}) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return static_cast<T*>(Object::Resolve(handle_)); }
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    operator T*() const { return get(); }

    ObjectHandle Handle() const { return handle_; }
    void SetHandle(ObjectHandle handle) { handle_ = handle; }

private:
    T* Live() const {
        T* target = get();
#ifndef NDEBUG
        if (!target) DeadReference(typeid(T), handle_);
#endif
        return target;
    }

    ObjectHandle handle_;
};

}  // namespace engine
