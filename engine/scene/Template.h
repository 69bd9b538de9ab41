#pragma once
#include <memory>
#include <string>
#include <nlohmann/json_fwd.hpp>

namespace engine {

/// An object tree stored as a resource (content/resources/<name>.json), instantiated on demand.
struct Template {
    std::string name;
    std::string file;
    std::shared_ptr<const nlohmann::json> root;
};

}  // namespace engine
