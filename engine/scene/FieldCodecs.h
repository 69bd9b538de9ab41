#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Reflection.h"

// How field values are read from a file and copied between objects: for the sources that register
// types, the scene loader and Instantiate.

namespace engine {

class SceneObject;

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

/// What writing a field needs from the file being written: the "@id" of a referenced object and
/// the name a resource was loaded by.
class WriteContext {
public:
    virtual ~WriteContext() = default;
    /// The "@id" text for `target`; empty when it is not in what is being written.
    virtual std::string IdOf(const Object* target) = 0;
    /// The name `resource` was loaded by; empty for one made by code.
    virtual std::string ResourceName(const void* resource) = 0;
};

/// Reads every field present in `object` (a JSON object) into `target`, of type `type`; unknown
/// keys are an error.
void ReadFields(const TypeInfo& type, void* target, const Json& object, LoadContext& ctx,
                const std::vector<std::string>& ignoredKeys);
void CopyFields(const TypeInfo& type, void* target, const void* source, const CloneContext& ctx);
/// Writes every field of `source`, of type `type` and its bases, into `out` (made a JSON object)
/// in the form ReadFields reads back.
void WriteFields(const TypeInfo& type, const void* source, Json& out, WriteContext& ctx);

namespace json_access {  // thin accessors keep the JSON library out of behaviour sources
bool IsNull(const Json& j);
bool IsArray(const Json& j);
size_t Size(const Json& j);
const Json& At(const Json& j, size_t index);
std::string String(const Json& j);
void MakeArray(Json& j);
/// A new null element at the end of the array `j`.
Json& Append(Json& j);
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
void WriteValue(int v, Json& j);
void WriteValue(float v, Json& j);
void WriteValue(double v, Json& j);
void WriteValue(bool v, Json& j);
void WriteValue(const std::string& v, Json& j);
void WriteValue(const glm::vec2& v, Json& j);
void WriteValue(const glm::vec3& v, Json& j);
void WriteValue(const glm::vec4& v, Json& j);
void WriteValue(const glm::quat& v, Json& j);  // Euler degrees [x, y, z]
/// The "@id" of `target`, or null when there is none or it is not being written.
void WriteReference(const Object* target, Json& j, WriteContext& ctx);
/// The resource's name, or null when there is none or it has no name.
void WriteResource(const void* resource, Json& j, WriteContext& ctx);

/// The Value a JSON scalar stands for; FieldError for lists and objects.
Value ValueFromJson(const Json& j);
/// The JSON scalar ValueFromJson reads back as `v` (null for no value).
void ValueToJson(const Value& v, Json& j);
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
        ReadFields(TypeOf<T>(), &v, j, ctx, {});
    } else {
        ReadValue(v, j, ctx);
    }
}

template <class T>
void WriteAny(const T& v, Json& j, WriteContext& ctx) {
    if constexpr (std::is_enum_v<T>) {
        WriteValue(int(v), j);
    } else if constexpr (IsRef<T>::value) {
        WriteReference(v.get(), j, ctx);
    } else if constexpr (IsVector<T>::value) {
        json_access::MakeArray(j);
        for (const auto& item : v) {
            if constexpr (std::is_same_v<typename T::value_type, bool>) WriteValue(bool(item), json_access::Append(j));
            else WriteAny(item, json_access::Append(j), ctx);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        WriteResource(v.get(), j, ctx);
    } else if constexpr (requires { T::Reflect; }) {
        WriteFields(TypeOf<T>(), &v, j, ctx);
    } else {
        WriteValue(v, j);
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
        CopyFields(TypeOf<T>(), &dst, &src, ctx);
    } else {
        dst = src;
    }
}

template <class T>
template <class F>
Reflection<T>& Reflection<T>::Field(const char* name, F T::*member) {
    info_.fields.push_back(FieldInfo{
        name,
        [member](void* o, const Json& j, LoadContext& ctx) { ReadAny(static_cast<T*>(o)->*member, j, ctx); },
        [member](void* d, const void* s, const CloneContext& ctx) {
            CopyAny(static_cast<T*>(d)->*member, static_cast<const T*>(s)->*member, ctx);
        },
        [member](const void* s, Json& j, WriteContext& ctx) { WriteAny(static_cast<const T*>(s)->*member, j, ctx); }});
    return *this;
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
