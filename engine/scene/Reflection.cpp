/*
 * Finds reflected types by name or C++ type and moves their field values between JSON and live
 * objects. ReadFields, WriteFields and CopyFields walk a TypeInfo and its bases and call the
 * functions stored with each field, while the ReadValue and WriteValue overloads convert single
 * values. A reader throws FieldError when a value does not fit, and ReadFields puts the field name
 * in front of the message. The registry is two process-wide maps that hold only pointers.
 */
#include "engine/scene/FieldCodecs.h"

#include <algorithm>
#include <cmath>
#include <typeindex>
#include <nlohmann/json.hpp>

#include "engine/scene/ContentJson.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Being a static inside a function, the map is built on the first call, so a registration made
// during static initialisation finds it ready whichever source file starts first. ByCppType works
// the same way.
std::unordered_map<std::string, const TypeInfo*>& ByName() {
    static std::unordered_map<std::string, const TypeInfo*> types;
    return types;
}

std::unordered_map<std::type_index, const TypeInfo*>& ByCppType() {
    static std::unordered_map<std::type_index, const TypeInfo*> types;
    return types;
}

float Number(const Json& j) {
    if (!j.is_number()) throw FieldError("expected a number, found " + j.dump());
    if (!IsFloat(j)) throw FieldError("number out of range: " + j.dump());
    return j.get<float>();
}

// `out` needs room for N floats in a row. A list shorter than N leaves the remaining floats as
// they were, and a bad element throws after the ones before it have been written.
template <int N>
void ReadFloats(float* out, const Json& j, int minimum) {
    if (!j.is_array() || int(j.size()) < minimum || int(j.size()) > N)
        throw FieldError("expected a list of " + std::to_string(minimum == N ? N : minimum) +
                         (minimum == N ? "" : " to " + std::to_string(N)) + " numbers, found " + j.dump());
    for (size_t i = 0; i < j.size(); ++i) out[i] = Number(j[i]);
}

}  // namespace

// Searches from the most derived type to its bases, so a field declared again under the same name
// hides the base's. FindOperation searches in the same order.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const OperationInfo& o : t->operations)
            if (o.name == operation) return &o;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

// Fields the JSON leaves out keep their present value. A key that is neither ignored nor a field
// throws, as does the first bad value, and keys handled before it stay applied.
void ReadFields(const TypeInfo& type, void* target, const Json& object, LoadContext& ctx,
                const std::vector<std::string>& ignoredKeys) {
    if (!object.is_object()) throw FieldError("expected an object of fields, found " + object.dump());
    for (const auto& [key, value] : object.items()) {
        if (std::find(ignoredKeys.begin(), ignoredKeys.end(), key) != ignoredKeys.end()) continue;
        const FieldInfo* f = type.FindField(key);
        if (!f) throw FieldError("field '" + key + "': " + type.name + " has no such field");
        try {
            f->read(target, value, ctx);
        } catch (const FieldError& e) {
            throw FieldError("field '" + key + "': " + e.what());
        }
    }
}

// The chain runs base first, so when a derived type repeats a field name its value is written last
// and stays, which is the field FindField picks when reading.
void WriteFields(const TypeInfo& type, const void* source, Json& out, WriteContext& ctx) {
    if (!out.is_object()) out = Json::object();
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = &type; t; t = t->base) chain.insert(chain.begin(), t);
    for (const TypeInfo* t : chain)
        for (const FieldInfo& f : t->fields) f.write(source, out[f.name], ctx);
}

void CopyFields(const TypeInfo& type, void* target, const void* source, const CloneContext& ctx) {
    for (const TypeInfo* t = &type; t; t = t->base)
        for (const FieldInfo& f : t->fields) f.copy(target, source, ctx);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto it = ByName().find(std::string(name));
    return it == ByName().end() ? nullptr : it->second;
}

// Stores the address, so `info` must outlive every lookup; TypeOf meets this by never freeing its
// TypeInfo. Adding a second type under the same name replaces the first.
void TypeRegistry::Add(const TypeInfo& info) { ByName()[info.name] = &info; }

const TypeInfo* TypeRegistry::ForCppType(const std::type_info& type) {
    auto it = ByCppType().find(std::type_index(type));
    return it == ByCppType().end() ? nullptr : it->second;
}

void TypeRegistry::AddCppType(const std::type_info& type, const TypeInfo& info) {
    ByCppType()[std::type_index(type)] = &info;
}

namespace json_access {
bool IsNull(const Json& j) { return j.is_null(); }
bool IsArray(const Json& j) { return j.is_array(); }
size_t Size(const Json& j) { return j.size(); }
const Json& At(const Json& j, size_t index) { return j.at(index); }
std::string String(const Json& j) { return j.is_string() ? j.get<std::string>() : j.dump(); }
void MakeArray(Json& j) { j = Json::array(); }
// The returned element starts as null, and the reference holds only until the array grows again.
Json& Append(Json& j) { return j.emplace_back(); }
}  // namespace json_access

void WriteValue(int v, Json& j) { j = v; }
void WriteValue(float v, Json& j) { j = v; }
void WriteValue(double v, Json& j) { j = v; }
void WriteValue(bool v, Json& j) { j = v; }
void WriteValue(const std::string& v, Json& j) { j = v; }
void WriteValue(const glm::vec2& v, Json& j) { j = {v.x, v.y}; }
void WriteValue(const glm::vec3& v, Json& j) { j = {v.x, v.y, v.z}; }
void WriteValue(const glm::vec4& v, Json& j) { j = {v.x, v.y, v.z, v.w}; }
void WriteValue(const glm::quat& v, Json& j) {
    // Degrees to four places: the angles a file gives read back as the same text, where the
    // float round trip through a quaternion would leave a trace in the last digits.
    const glm::vec3 e = QuatToEuler(v);
    // Rounding in double turns 89.99999 into 90. An angle of -0.00001 rounds to -0.0, and adding
    // 0.0 makes that a plain 0, so no "-0.0" reaches the file.
    auto degrees = [](float a) { return std::round(double(a) * 1e4) / 1e4 + 0.0; };
    j = {degrees(e.x), degrees(e.y), degrees(e.z)};
}

// A null target and one without an id both become JSON null, which ReadReferenceTarget reads back
// as no reference.
void WriteReference(const Object* target, Json& j, WriteContext& ctx) {
    const std::string id = target ? ctx.IdOf(target) : "";
    if (id.empty()) j = nullptr;
    else j = id;
}

void WriteResource(const void* resource, Json& j, WriteContext& ctx) {
    const std::string name = resource ? ctx.ResourceName(resource) : "";
    if (name.empty()) j = nullptr;
    else j = name;
}

void ReadValue(int& v, const Json& j, LoadContext&) {
    if (!j.is_number_integer()) throw FieldError("expected a whole number, found " + j.dump());
    // Read at 64 bits first, so 3000000000 is refused by the range check instead of wrapping into
    // an int.
    const auto wide = j.get<long long>();
    if (wide < INT32_MIN || wide > INT32_MAX) throw FieldError("number out of range: " + j.dump());
    v = int(wide);
}
void ReadValue(float& v, const Json& j, LoadContext&) { v = Number(j); }
void ReadValue(double& v, const Json& j, LoadContext&) {
    if (!j.is_number()) throw FieldError("expected a number, found " + j.dump());
    v = j.get<double>();
}
void ReadValue(bool& v, const Json& j, LoadContext&) {
    if (!j.is_boolean()) throw FieldError("expected true or false, found " + j.dump());
    v = j.get<bool>();
}
void ReadValue(std::string& v, const Json& j, LoadContext&) {
    if (!j.is_string()) throw FieldError("expected a text, found " + j.dump());
    v = j.get<std::string>();
}
void ReadValue(glm::vec2& v, const Json& j, LoadContext&) { ReadFloats<2>(&v.x, j, 2); }
void ReadValue(glm::vec3& v, const Json& j, LoadContext&) { ReadFloats<3>(&v.x, j, 3); }
// The fourth number is optional and defaults to 1: [0.5, 0, 0] gives (0.5, 0, 0, 1). Reading into
// a copy leaves `v` unchanged when an element is bad.
void ReadValue(glm::vec4& v, const Json& j, LoadContext&) {
    glm::vec4 c(1.0f);
    ReadFloats<4>(&c.x, j, 3);
    v = c;
}
void ReadValue(glm::quat& v, const Json& j, LoadContext&) {
    glm::vec3 e;
    ReadFloats<3>(&e.x, j, 3);
    v = EulerToQuat(e);
}

void ValueToJson(const Value& v, Json& j) {
    std::visit(
        [&j](const auto& x) {
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::monostate>) j = nullptr;
            else j = x;
        },
        v);
}

// Whole numbers are tested before numbers in general, because is_number() accepts both. So 3
// arrives as an int and 3.0 as a float, and ValueAs lets only the int pass for a bool argument.
Value ValueFromJson(const Json& j) {
    if (j.is_null()) return {};
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return Number(j);
    if (j.is_string()) return j.get<std::string>();
    throw FieldError("expected nothing, a number, true/false or a text as the argument");
}

// Null comes back only for a JSON null; an id that resolves to nothing throws, so a mistyped
// reference is not mistaken for an empty one.
Object* ReadReferenceTarget(const Json& j, LoadContext& ctx) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) throw FieldError("expected the \"@id\" of an object, found " + j.dump());
    Object* o = ctx.ResolveId(j.get<std::string>());
    if (!o) throw FieldError("no object or component has \"@id\": \"" + j.get<std::string>() + "\"");
    return o;
}

// A behaviour stands for the object it sits on, so the id of a component can also lead to its
// object. Null gives null.
SceneObject* AsSceneObject(Object* o) {
    if (auto* so = dynamic_cast<SceneObject*>(o)) return so;
    if (auto* b = dynamic_cast<Behaviour*>(o)) return &b->gameObject();
    return nullptr;
}

Behaviour* FindComponentByType(SceneObject& o, const std::type_info&, bool (*matches)(Behaviour*)) {
    for (const auto& c : o.components())
        if (matches(c.get())) return c.get();
    return nullptr;
}

}  // namespace engine
