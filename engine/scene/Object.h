#pragma once
#include <cstdint>

namespace engine {

/// Generational id of a live engine object. Index 0 is never used, so a zero handle is null.
struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

/// Base of scene objects and behaviours: every instance owns a slot in one registry, so handles
/// to it can be checked for life without touching freed memory.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle Handle() const { return handle_; }

    /// The live object behind a handle, or null once it has been destroyed.
    static Object* Resolve(ObjectHandle handle);

private:
    ObjectHandle handle_;
};

}  // namespace engine
