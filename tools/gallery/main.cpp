// Draws every level scene of the scene list offscreen, played from a fresh install by the bot's
// hand: gallery <folder> [scene ...] writes the pictures and an index.html into the folder.
// Content comes from $HIDEOUT_CONTENT_DIR or the repository's content folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "tools/gallery/IndexPage.h"
#include "tools/gallery/LevelShots.h"

namespace {

int SceneCount() {
    engine::World world;
    return world.Scenes().sceneCount();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gallery <folder> [scene ...]\n");
        return 2;
    }
    const std::string folder = argv[1];
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const int count = SceneCount();
    std::vector<int> scenes;
    for (int i = 2; i < argc; ++i) {
        const int scene = std::atoi(argv[i]);
        if (scene < 2 || scene >= count) {
            std::fprintf(stderr, "gallery: \"%s\" is not a level scene: expected 2 to %d\n", argv[i], count - 1);
            return 2;
        }
        scenes.push_back(scene);
    }
    if (scenes.empty())
        for (int scene = 2; scene < count; ++scene) scenes.push_back(scene);

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "gallery: cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    std::vector<gallery::LevelShots> levels;
    bool complete = true;
    for (int scene : scenes) {
        levels.push_back(gallery::ShootLevel(scene, folder));
        const gallery::LevelShots& shots = levels.back();
        std::printf("gallery: level %d (%s, %s): %zu pictures%s%s\n", shots.level, shots.sceneFile.c_str(),
                    shots.kind.c_str(), shots.pictures.size(), shots.problem.empty() ? "" : ": ", shots.problem.c_str());
        std::fflush(stdout);
        complete = complete && shots.problem.empty();
    }
    if (!gallery::WriteIndexPage(folder, levels)) return 1;
    std::printf("gallery: %s/index.html\n", folder.c_str());
    return complete ? 0 : 1;
}
