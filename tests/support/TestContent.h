#pragma once
#include <string>

#include "engine/scene/World.h"

namespace test {

/// World options reading content from tests/data/<folder> instead of the game's content.
inline engine::WorldOptions ContentOptions(const std::string& folder, bool headless = true) {
    engine::WorldOptions options;
    options.contentDir = std::string(HIDEOUT_TEST_DATA) + "/" + folder;
    options.headless = headless;
    return options;
}

}  // namespace test
