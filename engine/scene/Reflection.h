#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Value.h"

// What a type declares of itself: its fields and named operations. Registering a type and reading
// or copying its fields take engine/scene/FieldCodecs.h as well.

namespace engine {

using Json = nlohmann::json;
class LoadContext;
struct CloneContext;
class WriteContext;

/// A field value that does not fit its field; the loader adds file, object path and field name.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FieldInfo {
    std::string name;
    std::function<void(void* object, const Json& value, LoadContext& ctx)> read;
    std::function<void(void* target, const void* source, const CloneContext& ctx)> copy;
    std::function<void(const void* source, Json& out, WriteContext& ctx)> write;
};

struct OperationInfo {
    std::string name;
    std::function<void(Behaviour& target, const Value& argument)> call;
};

/// What the registry knows of one type: its fields, its named operations and how to create it.
struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Behaviour>()> create;  // behaviours only
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view operation) const;
    bool IsA(const TypeInfo& other) const;
};

/// The registry of behaviour types by name.
class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static void Add(const TypeInfo& info);
    static const TypeInfo* ForCppType(const std::type_info& type);
    static void AddCppType(const std::type_info& type, const TypeInfo& info);
};

template <class T>
const TypeInfo& TypeOf();

template <class A>
A ValueAs(const Value& v, const std::string& operation) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&v)) return *s;
    } else if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        if (auto* i = std::get_if<int>(&v)) return *i != 0;
    } else if constexpr (std::is_arithmetic_v<D> || std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&v)) return D(*i);
        if (auto* f = std::get_if<float>(&v)) return D(*f);
    }
    throw FieldError("the argument does not fit " + operation);
}

/// Builder handed to a type's `static void Reflect(Reflection<T>&)`.
template <class T>
class Reflection {
public:
    explicit Reflection(TypeInfo& info) : info_(info) {}

    /// Inherit the fields and operations of a registered base type.
    template <class B>
    Reflection& Base() {
        info_.base = &TypeOf<B>();
        return *this;
    }

    /// Defined with the codecs (FieldCodecs.h), which the registering source includes.
    template <class F>
    Reflection& Field(const char* name, F T::*member);

    template <class R, class... A>
    Reflection& Operation(const char* name, R (T::*fn)(A...)) {
        static_assert(sizeof...(A) <= 1, "named operations take at most one argument");
        std::string op = name;
        info_.operations.push_back(OperationInfo{name, [fn, op](Behaviour& b, const Value& v) {
                                                     T& self = static_cast<T&>(b);
                                                     if constexpr (std::is_same_v<R, Routine>) {
                                                         b.StartRoutine((self.*fn)(ValueAs<A>(v, op)...));
                                                     } else {
                                                         (self.*fn)(ValueAs<A>(v, op)...);
                                                     }
                                                 }});
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo* info = [] {
        auto* t = new TypeInfo();
        if constexpr (std::is_base_of_v<Behaviour, T> && std::is_default_constructible_v<T> &&
                      !std::is_abstract_v<T>)
            t->create = [] { return std::unique_ptr<Behaviour>(new T()); };
        Reflection<T> r(*t);
        T::Reflect(r);
        return t;
    }();
    return *info;
}

}  // namespace engine
