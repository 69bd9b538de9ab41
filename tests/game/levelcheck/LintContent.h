#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/TempFolder.h"

namespace levelcheck_test {

/// The game's content with one level scene changed: every file is a link to the shipped one,
/// except the scene list, which holds the splash, the menu and the changed copy of `scene`
/// ("living_room"), at index 2.
class LintContent {
public:
    LintContent(const std::string& scene, const std::function<void(nlohmann::json&)>& change);
    const std::string& Path() const { return folder_.Path(); }

private:
    engine::test::TempFolder folder_;
};

/// The first object named `name` anywhere in a scene file's tree, or null.
nlohmann::json* Named(nlohmann::json& objects, const std::string& name);

}  // namespace levelcheck_test
