/*
 * Gives each object a slot in a shared registry and resolves handles by comparing generations.
 * Slots are reused, so the index alone does not identify an object.
 */
#include "engine/scene/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty: the null handle
    std::vector<uint32_t> freeSlots;
};

Registry& TheRegistry() {
    // Built on first use, so objects created during static initialisation find it ready.
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    Registry& r = TheRegistry();
    uint32_t index;
    if (!r.freeSlots.empty()) {
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = uint32_t(r.slots.size());
        r.slots.emplace_back();
    }
    r.slots[index].object = this;
    handle_ = {index, r.slots[index].generation};
}

Object::~Object() {
    Registry& r = TheRegistry();
    Slot& slot = r.slots[handle_.index];
    slot.object = nullptr;
    // Outdates existing handles before the slot is reused: after {5, 1} dies, the next object
    // there is {5, 2} and the old handle resolves to null.
    ++slot.generation;
    r.freeSlots.push_back(handle_.index);
}

Object* Object::Resolve(ObjectHandle handle) {
    const Registry& r = TheRegistry();
    if (handle.index == 0 || handle.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace engine
