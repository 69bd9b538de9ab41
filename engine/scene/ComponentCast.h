#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

/// What one concrete behaviour class is, learnt a type at a time: for each type asked about
/// (by its dense id), how far the cast moves the pointer, or that the class is not one.
struct ComponentClass {
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN + 1;
    std::vector<std::ptrdiff_t> casts;

    /// The record of `b`'s concrete class, found at its first lookup.
    static ComponentClass& Of(const Behaviour& b) { return b.componentClass_ ? *b.componentClass_ : Find(b); }

private:
    static ComponentClass& Find(const Behaviour& b);
};

/// A dense id for each type components are looked up by, so a lookup is one array read.
int NewComponentQueryId();
template <class T>
int ComponentQueryId() {
    static const int id = NewComponentQueryId();
    return id;
}

/// `b` as a T, or null: a dynamic_cast done once per pair of classes and then remembered, so
/// GetComponent and FindObjectOfType compare no type names on the way.
template <class T>
T* ComponentCast(Behaviour* b) {
    if constexpr (std::is_same_v<T, Behaviour>) {
        return b;
    } else {
        std::vector<std::ptrdiff_t>& casts = ComponentClass::Of(*b).casts;
        const size_t id = size_t(ComponentQueryId<T>());
        if (id >= casts.size()) casts.resize(id + 1, ComponentClass::kUnknown);
        std::ptrdiff_t& shift = casts[id];
        if (shift == ComponentClass::kUnknown) {
            T* t = dynamic_cast<T*>(b);
            shift = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(b) : ComponentClass::kNotOne;
            return t;
        }
        return shift == ComponentClass::kNotOne ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(b) + shift);
    }
}

}  // namespace engine
