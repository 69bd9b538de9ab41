// The level designer's commands on scene files.
//   hideout-tool <scene> <object> <Command> loads the scene, runs the command of a level-building
//     behaviour on the named object and writes the scene back, in the form the game loads.
//   hideout-tool lint [--yaw-steps N] checks every scene of the scene list against what its level
//     kind needs and prints one line per finding (scene, object path, rule); status 1 on any.
// Content (the scene list, templates, meshes) comes from $HIDEOUT_CONTENT_DIR or the
// repository's content folder.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/scene/SceneCommand.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/levelcheck/LevelLint.h"
#include "game/levelcheck/Visibility.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: hideout-tool <scene file> <object> <Command>\n"
                 "       hideout-tool lint [--yaw-steps N]\n");
    return 2;
}

int Lint(int argc, char** argv) {
    game::LintOptions options;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg != "--yaw-steps" || i + 1 >= argc) return Usage();
        char* end = nullptr;
        const long steps = std::strtol(argv[++i], &end, 10);
        if (*end != '\0' || steps < 1 || steps > 360) {
            std::fprintf(stderr, "hideout-tool lint: --yaw-steps takes a whole number from 1 to 360\n");
            return 2;
        }
        options.yawSteps = int(steps);
    }
    engine::WorldOptions worldOptions;
    worldOptions.headless = true;
    // Sizes on screen are judged on the phone screen the levels are made for.
    worldOptions.screenWidth = int(game::kReferenceScreen.x);
    worldOptions.screenHeight = int(game::kReferenceScreen.y);
    engine::World world(worldOptions);
    const int scenes = world.Scenes().sceneCount();
    if (scenes == 0) {
        std::fprintf(stderr, "hideout-tool lint: the scene list (scenes.json) names no scenes\n");
        return 1;
    }
    int findings = 0;
    for (int i = 0; i < scenes; ++i)
        for (const game::LintFinding& finding : game::LintScene(world, i, options)) {
            std::printf("%s\n", finding.Line().c_str());
            ++findings;
        }
    std::printf("lint: %d scene(s), %d finding(s)\n", scenes, findings);
    return findings == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "lint") return Lint(argc, argv);
    if (argc != 4) return Usage();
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
