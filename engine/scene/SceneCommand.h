#pragma once
#include <string>

namespace engine {

class World;

/// A level designer's command on a scene file: builds the file at `scenePath` in `world` without
/// starting it (no Awake, no Start), calls the operation `command` of the first behaviour of the
/// first object named `object` that has one, writes the scene back to the same file with the
/// scene writer and discards what it built. Returns what went wrong (the file is then left as it
/// was), or nothing.
std::string RunSceneCommand(World& world, const std::string& scenePath, const std::string& object,
                            const std::string& command);

}  // namespace engine
