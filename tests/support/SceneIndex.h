#pragma once
#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace test {

/// Where the game's scene list has `path` ("scenes/match1.json"); -1 when it lacks it. Tests
/// find a level by its file, so reordering the levels does not move them to another room.
inline int SceneIndex(engine::World& world, const std::string& path) {
    for (int i = 0; i < world.Scenes().sceneCount(); ++i)
        if (world.Scenes().ScenePath(i) == path) return i;
    return -1;
}

}  // namespace test
