/*
 * Calls an operation by name on a target chosen in data, which may be one component or a whole
 * object. Problem checks that the target and name resolve without running anything, and Invoke
 * uses the same wording when a call fails. The argument travels as a generic value with its own
 * JSON conversion.
 */
#include "engine/ui/OperationCall.h"

#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Returns an empty string when the call resolves. The argument is not checked.
std::string OperationCall::Problem() const {
    Object* o = target.get();
    if (!o) return "the target of \"" + operation + "\" is missing";
    if (auto* b = dynamic_cast<Behaviour*>(o)) {
        if (!b->Type().FindOperation(operation))
            return b->Type().name + " on " + b->name() + " has no operation \"" + operation + "\"";
        return {};
    }
    if (auto* so = dynamic_cast<SceneObject*>(o)) {
        // One component with the operation is enough for an object target.
        for (const auto& c : so->components())
            if (c->Type().FindOperation(operation)) return {};
        return "no component of " + so->name + " has an operation \"" + operation + "\"";
    }
    return "the target of \"" + operation + "\" is neither an object nor a component";
}

void OperationCall::Invoke(std::string_view owner) const {
    Object* o = target.get();
    // A dynamic_cast of null gives null, so a missing target falls through to the last branch and
    // is logged there.
    if (auto* b = dynamic_cast<Behaviour*>(o)) {
        if (!b->CallOperation(operation, argument.value)) LogError(std::string(owner) + ": " + Problem());
    } else if (auto* so = dynamic_cast<SceneObject*>(o)) {
        // Nothing is logged on this path, unlike the component branch; Problem is what reports an
        // object without the operation.
        so->SendMessage(operation, argument.value);
    } else {
        LogError(std::string(owner) + ": " + Problem());
    }
}

// Found by the field codecs through the argument's type.
void ReadValue(CallArgument& argument, const Json& j, LoadContext&) { argument.value = ValueFromJson(j); }
void WriteValue(const CallArgument& argument, Json& j) { ValueToJson(argument.value, j); }

void OperationCall::Reflect(Reflection<OperationCall>& r) {
    r.Field("target", &OperationCall::target)
        .Field("operation", &OperationCall::operation)
        .Field("argument", &OperationCall::argument);
}

ENGINE_REFLECT(OperationCall);

}  // namespace engine
