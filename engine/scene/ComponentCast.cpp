/*
 * Keeps one cast record per concrete behaviour class, shared by its instances through a cached
 * pointer, and numbers the queried types from 0 upwards.
 */
#include "engine/scene/ComponentCast.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

ComponentClass& ComponentClass::Find(const Behaviour& b) {
    static std::unordered_map<std::type_index, std::unique_ptr<ComponentClass>> classes;
    auto& record = classes[std::type_index(typeid(b))];
    if (!record) record = std::make_unique<ComponentClass>();
    b.componentClass_ = record.get();
    return *record;
}

int NewComponentQueryId() {
    static int next = 0;
    return next++;
}

}  // namespace engine
