#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Value.h"

namespace engine {

using Json = nlohmann::json;
class SceneObject;

/// A field value that does not fit its field; the loader adds file, object path and field name.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What reading a field needs from the file being loaded: its "@id" table.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// The object or component carrying `"@id": id`, or null.
    virtual Object* ResolveId(const std::string& id) = 0;
};

/// Copying fields for Instantiate: references into the copied subtree point at the copies.
struct CloneContext {
    std::unordered_map<uint64_t, ObjectHandle> remap;
    static uint64_t Key(ObjectHandle h) { return (uint64_t(h.index) << 32) | h.generation; }
    ObjectHandle Map(ObjectHandle h) const {
        auto it = remap.find(Key(h));
        return it == remap.end() ? h : it->second;
    }
};

struct FieldInfo {
    std::string name;
    std::function<void(void* object, const Json& value, LoadContext& ctx)> read;
    std::function<void(void* target, const void* source, const CloneContext& ctx)> copy;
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
    /// Reads every field present in `object` (a JSON object); unknown keys are an error.
    void ReadFields(void* target, const Json& object, LoadContext& ctx, const std::vector<std::string>& ignoredKeys) const;
    void CopyFields(void* target, const void* source, const CloneContext& ctx) const;
};

/// The registry of behaviour types by name.
class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static void Add(const TypeInfo& info);
    static const TypeInfo* ForCppType(const std::type_info& type);
    static void AddCppType(const std::type_info& type, const TypeInfo& info);
};

// ---- field codecs: how each kind of field value is read from JSON and copied ----

namespace json_access {  // thin accessors keep the JSON library out of behaviour sources
bool IsNull(const Json& j);
bool IsArray(const Json& j);
size_t Size(const Json& j);
const Json& At(const Json& j, size_t index);
std::string String(const Json& j);
}  // namespace json_access

void ReadValue(int& v, const Json& j, LoadContext&);
void ReadValue(float& v, const Json& j, LoadContext&);
void ReadValue(double& v, const Json& j, LoadContext&);
void ReadValue(bool& v, const Json& j, LoadContext&);
void ReadValue(std::string& v, const Json& j, LoadContext&);
void ReadValue(glm::vec2& v, const Json& j, LoadContext&);
void ReadValue(glm::vec3& v, const Json& j, LoadContext&);
void ReadValue(glm::vec4& v, const Json& j, LoadContext&);  // also colours: [r, g, b] or [r, g, b, a]
void ReadValue(glm::quat& v, const Json& j, LoadContext&);  // Euler degrees [x, y, z]
/// The target of a reference field: the object or component with that "@id".
Object* ReadReferenceTarget(const Json& j, LoadContext& ctx);
SceneObject* AsSceneObject(Object* o);
Behaviour* FindComponentByType(SceneObject& o, const std::type_info& type, bool (*matches)(Behaviour*));

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
const TypeInfo& TypeOf();

/// Resources named in scene files: shared_ptr<R> fields hold `Resources::Load<R>(name)`.
std::shared_ptr<void> LoadResourceByType(const std::type_info& type, const std::string& name);

template <class T>
void ReadAny(T& v, const Json& j, LoadContext& ctx) {
    if constexpr (std::is_enum_v<T>) {
        int i = 0;
        ReadValue(i, j, ctx);
        v = T(i);
    } else if constexpr (IsRef<T>::value) {
        using Target = std::remove_pointer_t<decltype(v.get())>;
        Object* o = ReadReferenceTarget(j, ctx);
        if (!o) {
            v = nullptr;
        } else if (auto* t = dynamic_cast<Target*>(o)) {
            v = t;
        } else if constexpr (std::is_base_of_v<Behaviour, Target>) {
            SceneObject* so = AsSceneObject(o);
            Behaviour* found = so ? FindComponentByType(*so, typeid(Target), [](Behaviour* b) {
                return dynamic_cast<Target*>(b) != nullptr;
            })
                                  : nullptr;
            if (!found) throw FieldError("\"" + json_access::String(j) + "\" has no component of the field's type");
            v = static_cast<Target*>(found);
        } else {
            throw FieldError("\"" + json_access::String(j) + "\" is not a scene object");
        }
    } else if constexpr (IsVector<T>::value) {
        if (!json_access::IsArray(j)) throw FieldError("expected a list");
        T out(json_access::Size(j));
        for (size_t i = 0; i < out.size(); ++i) {
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                bool b = false;
                ReadAny(b, json_access::At(j, i), ctx);
                out[i] = b;
            } else {
                ReadAny(out[i], json_access::At(j, i), ctx);
            }
        }
        v = std::move(out);
    } else if constexpr (IsSharedPtr<T>::value) {
        using R = typename T::element_type;
        if (json_access::IsNull(j)) {
            v = nullptr;
            return;
        }
        const std::string name = json_access::String(j);
        v = std::static_pointer_cast<R>(LoadResourceByType(typeid(std::remove_const_t<R>), name));
        if (!v) throw FieldError("no resource named \"" + name + "\"");
    } else if constexpr (requires { T::Reflect; }) {
        TypeOf<T>().ReadFields(&v, j, ctx, {});
    } else {
        ReadValue(v, j, ctx);
    }
}

template <class T>
void CopyAny(T& dst, const T& src, const CloneContext& ctx) {
    if constexpr (IsRef<T>::value) {
        dst.SetHandle(ctx.Map(src.Handle()));
    } else if constexpr (IsVector<T>::value) {
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
            dst = src;
        } else {
            dst.resize(src.size());
            for (size_t i = 0; i < src.size(); ++i) CopyAny(dst[i], src[i], ctx);
        }
    } else if constexpr (requires { T::Reflect; }) {
        TypeOf<T>().CopyFields(&dst, &src, ctx);
    } else {
        dst = src;
    }
}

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

    template <class F>
    Reflection& Field(const char* name, F T::*member) {
        info_.fields.push_back(FieldInfo{
            name,
            [member](void* o, const Json& j, LoadContext& ctx) { ReadAny(static_cast<T*>(o)->*member, j, ctx); },
            [member](void* d, const void* s, const CloneContext& ctx) {
                CopyAny(static_cast<T*>(d)->*member, static_cast<const T*>(s)->*member, ctx);
            }});
        return *this;
    }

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

template <class T>
bool RegisterType(const char* name) {
    auto& info = const_cast<TypeInfo&>(TypeOf<T>());
    info.name = name;
    TypeRegistry::Add(info);
    TypeRegistry::AddCppType(typeid(T), info);
    return true;
}

}  // namespace engine

/// Registers a behaviour or serialisable struct (with `static void Reflect(Reflection<T>&)`)
/// under its class name; place once in the type's source file.
#define ENGINE_REFLECT(T) \
    static const bool engine_reflect_registered_##T [[maybe_unused]] = ::engine::RegisterType<T>(#T)
