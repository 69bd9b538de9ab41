#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Reflection.h"

namespace engine {

/// The optional argument of a call bound in a data file: none, an int, a float, a bool or a
/// string (JSON null, number, true/false, text).
struct CallArgument {
    Value value;
};

/// A named operation bound in a scene file, as a button's onClick entries are:
/// `{"target": "<@id of an object or component>", "operation": "GamePause", "argument": 3}`.
/// A component target runs its own operation; an object target gets the message, so every
/// component of the object that has the operation runs it.
struct OperationCall {
    Ref<Object> target;
    std::string operation;
    CallArgument argument;

    /// `owner` names the caller in error lines.
    void Invoke(std::string_view owner) const;
    /// Why the call can't work as bound (empty when it can).
    std::string Problem() const;

    static void Reflect(Reflection<OperationCall>& r);
};

}  // namespace engine
