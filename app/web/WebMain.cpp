// The player in a browser. The page hands over its query string as the command line and mounts
// the data folder from IndexedDB before main runs; from then on the browser calls one frame at a
// time, and every preference commit is copied back to IndexedDB at once.
#include <cstdio>
#include <string>

#include <emscripten.h>

#include "app/GameHooks.h"
#include "app/Options.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "game/bot/AutoPlayer.h"
#include "game/core/GameHandler.h"
#include "game/levels/hidden/Level_Handler.h"

namespace {

// The scene, the game state and the objects left to find, as attributes of the canvas: for whoever
// watches the page (its tests, or a person in the browser's developer tools). In developer mode
// also where a tap would find an object now, as fractions of the canvas from its top-left corner.
EM_JS(void, SetPageStatus, (int scene, const char* state, int left, const char* reachable), {
    Object.assign(Module.canvas.dataset,
                  {scene: String(scene), state: UTF8ToString(state), left: String(left), reachable: UTF8ToString(reachable)});
});

std::string Reachable() {
    glm::vec2 point{0.0f};
    if (!game::ReachableObject(point)) return "";
    const float x = point.x / float(engine::Screen::width), y = 1.0f - point.y / float(engine::Screen::height);
    return std::to_string(x) + " " + std::to_string(y);
}

void ShowStatus(const engine::World& world) {
    static std::string shown;
    const game::Level_Handler* level = game::GameHandler::instance ? game::GameHandler::instance->level_Handler.get() : nullptr;
    const int scene = engine::ActiveSceneIndex();
    const std::string state = app::GameStates().current();
    const int left = level ? int(level->objs_Hidden.size()) : -1;
    const std::string reachable = world.options().developerMode && level ? Reachable() : "";
    const std::string status = std::to_string(scene) + " " + state + " " + std::to_string(left) + " " + reachable;
    if (status == shown) return;
    shown = status;
    SetPageStatus(scene, state.c_str(), left, reachable.c_str());
}

void Frame(void* world) {
    auto& w = *static_cast<engine::World*>(world);
    w.Frame();
    ShowStatus(w);
    if (w.quitRequested) emscripten_cancel_main_loop();
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto flags = app::ParseOptions(argc, argv, exitCode);
    if (!flags) return exitCode;
    app::AddGameStateToHash();

    engine::WorldOptions options;
    options.headless = false;
    options.unattended = false;
    options.developerMode = flags->dev;
    options.contentDir = "/content";  // packed into hideout.data
    options.dataDir = flags->dataDir;
    options.settings = flags->settings;
    options.fixedFrameTime = 0.0f;  // a person plays in real time
    // The browser keeps calling frames after main returns: the world lives as long as the page.
    auto* world = new engine::World(options);
    world->Prefs().OnSaved([] { EM_ASM(Module.saveData()); });

    const std::string windowError = world->Get<engine::RenderSystem>()->OpenWindow(flags->width, flags->height, "Hideout", true);
    if (!windowError.empty()) {
        std::fprintf(stderr, "hideout: cannot draw in this page: %s\n", windowError.c_str());
        return 1;
    }
    if (!world->Scenes().LoadNow(flags->scene)) return 1;
    emscripten_set_main_loop_arg(Frame, world, 0, false);
    return 0;
}
