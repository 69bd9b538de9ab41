// The level designer's commands on a scene file: hideout-tool <scene> <object> <Command> loads
// the scene, runs the command of a level-building behaviour on the named object and writes the
// scene back, in the form the game loads. Content (templates, meshes) comes from
// $HIDEOUT_CONTENT_DIR or the repository's content folder.
#include <cstdio>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/SceneCommand.h"
#include "engine/scene/World.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: hideout-tool <scene file> <object> <Command>\n");
        return 2;
    }
    engine::WorldOptions options;
    options.headless = true;
    engine::World world(options);
    const std::string problem = engine::RunSceneCommand(world, argv[1], argv[2], argv[3]);
    if (!problem.empty()) {
        std::fprintf(stderr, "hideout-tool: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}
