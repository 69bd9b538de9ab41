/*
 * Plays one level in a world of its own and photographs it at set stages, gathering file names,
 * facts and any problem in a LevelShots. Game time passes only in the three-argument Run, which
 * steps the world frame by frame; Until and Wait watch, while Play also lets the LevelPlayer act
 * before each frame. Random seed and level number are set before the scene loads.
 */
#include "tools/gallery/LevelShots.h"

#include <functional>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Screen.h"
#include "engine/random/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/Constant.h"
#include "game/camera/CameraMotionControls.h"
#include "game/core/GameHandler.h"
#include "game/frontend/CanvasManager.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/match/DragRigidbody.h"
#include "game/levels/match/MatchObjectsHandler.h"
#include "tools/gallery/LevelPlayer.h"

namespace gallery {
namespace {

// A phone's portrait screen, as the player's window shows it.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kLevelLimit = 600.0;  // game seconds before a level counts as stuck

// The index page compares these words: "hidden" and "bomb" make it write "to find" after the
// count, so a renamed kind must change there too.
const char* KindName(game::LevelType type) {
    switch (type) {
        case game::LevelType::GenericLevel: return "hidden";
        case game::LevelType::BombLevel: return "bomb";
        case game::LevelType::MatchObjects: return "match";
        case game::LevelType::SortObjects: return "sort";
    }
    return "?";
}

// Takes a pointer to a CanvasManager member so that one check serves several panels. A missing
// canvas manager or panel counts as not showing.
bool PanelShows(const engine::Ref<engine::SceneObject> game::CanvasManager::*panel) {
    const game::CanvasManager* hud = game::CanvasManager::instance.get();
    return hud && hud->*panel && (hud->*panel)->activeInHierarchy();
}

class Session {
public:
    Session(int scene, const std::string& folder, LevelShots& shots)
        : world_(Options()), scene_(scene), folder_(folder), shots_(shots) {}

    // An early return leaves the pictures taken so far in shots_, so a level that gets stuck can
    // still be shown with its problem.
    void Run() {
        shots_.sceneFile = world_.Scenes().ScenePath(scene_);
        // Seeding from the scene index gives each run of a level the same start, whichever levels
        // were shot before it.
        engine::Random::SeedSession(uint32_t(scene_));
        // The level number the menu's Play would have stored for this scene.
        engine::PlayerPrefs::SetInt(game::Constant::levelSelected, scene_ - 1);
        if (!world_.Scenes().LoadNow(scene_)) {
            shots_.problem = world_.Scenes().lastFailure();
            return;
        }
        // Sort levels open straight into play, with no objective.
        Until([] { return game::GameHandler::gameState >= game::GameState::LevelObjective || IsSort(); }, 10.0);
        // The wait above may run out without failing the level; the picture is then taken only if
        // the banner is really up.
        if (PanelShows(&game::CanvasManager::objective)) {
            Wait(1.0);  // the banner's entrance
            Shoot("objective", "objective");
        }
        if (!Until([] { return game::GameHandler::gameState == game::GameState::GameStart || IsSort(); }, 20.0)) {
            shots_.problem = "play did not start";
            return;
        }
        // Nobody touches the level during this wait, so the facts and the picture come before the
        // player's first move.
        Wait(1.5);
        ReadFacts();
        Shoot("play", "play");
        if (game::GameHandler::instance->cameraControls) {
            const float w = float(engine::Screen::width), h = float(engine::Screen::height);
            // Both gestures are handed over before another frame runs. Even end to end they take
            // 1.8 s, so the 3 s wait leaves time for the camera to settle.
            Script().Drag({0.3f * w, 0.5f * h}, {0.62f * w, 0.5f * h}, 0.8f);
            Script().Pinch({0.5f * w, 0.5f * h}, 0.2f * w, 0.5f * w, 1.0f);
            Wait(3.0);
            Shoot("turned", "camera turned and zoomed in");
        } else {
            // The condition is never true, so play simply goes on for 3 s.
            Play([] { return false; }, 3.0);
            Shoot("later", "later in play");
        }
        // A level already won during the 3 s above passes here at once, without another frame.
        const bool ended = Play([this] { return Won(); }, kLevelLimit);
        if (!ended) {
            shots_.problem = "not completed in " + std::to_string(int(kLevelLimit)) + " s of game time";
            Shoot("stuck", "where play stood");
            return;
        }
        Wait(1.5);  // the panel's entrance
        Shoot("complete", "level complete");
    }

private:
    static engine::WorldOptions Options() {
        engine::WorldOptions options;
        options.headless = false;
        options.unattended = true;
        options.screenWidth = kWidth;
        options.screenHeight = kHeight;
        return options;
    }

    static bool IsSort() {
        const game::GameHandler* gh = game::GameHandler::instance.get();
        return gh && gh->levelType == game::LevelType::SortObjects;
    }

    // The state alone is not enough: the panel must be active too, or the last picture could miss
    // it.
    static bool Won() {
        return game::GameHandler::gameState == game::GameState::LevelComplete &&
               PanelShows(&game::CanvasManager::levelComplete);
    }

    static engine::ScriptedInput& Script() { return engine::World::Current().Get<engine::InputSystem>()->scripted(); }

    // Frames until `done`, with the player's hand on the level if `play`; false at the limit.
    bool Run(const std::function<bool()>& done, double seconds, bool play) {
        const double end = engine::Time::time + seconds;
        // The condition is tested before the limit, so one that already holds costs no frame, and
        // one met by the last frame still counts as success.
        while (!done()) {
            if (engine::Time::time >= end || world_.quitRequested) return false;
            if (play) player_.Step();
            world_.Frame();
        }
        return true;
    }
    bool Until(const std::function<bool()>& done, double seconds) { return Run(done, seconds, false); }
    bool Play(const std::function<bool()>& done, double seconds) { return Run(done, seconds, true); }
    void Wait(double seconds) { Until([] { return false; }, seconds); }

    // Needs a live game handler, so it is called only once play has started. Without a
    // Level_Handler the draggable objects are counted instead, which has to happen before play can
    // change their number. With no match handler either, seconds keeps its initial value.
    void ReadFacts() {
        const game::GameHandler* gh = game::GameHandler::instance.get();
        shots_.kind = KindName(gh->levelType);
        if (const game::Level_Handler* level = gh->level_Handler.get()) {
            shots_.objects = level->objectsToBeFound;
            shots_.seconds = level->levelTime;
        } else {
            shots_.objects = int(world_.FindObjectsOfType<game::DragRigidbody>().size());
            if (const game::MatchObjectsHandler* match = gh->MatchObjectsHandler.get()) shots_.seconds = match->levelTime;
        }
    }

    // The window opens with the first picture: until then frames cost no drawing.
    void Shoot(const std::string& name, const std::string& caption) {
        auto* render = world_.Get<engine::RenderSystem>();
        if (!render->hasWindow()) {
            const std::string error = render->OpenWindow(kWidth, kHeight, "Hideout gallery", false);
            if (!error.empty()) {
                shots_.problem = "no window to draw in: " + error;
                return;
            }
        }
        // For level 6 and "play" this gives level6-play.png. The folder is used only for writing;
        // the record keeps the bare name, which the index page links to.
        const std::string file = "level" + std::to_string(shots_.level) + "-" + name + ".png";
        // A picture is listed only once its file has been written. A failure does not stop the
        // run, and a later problem replaces its message.
        if (render->Screenshot(folder_ + "/" + file)) shots_.pictures.push_back({file, caption});
        else shots_.problem = "could not write " + file;
    }

    // Declared first, so the world exists before the player is built and outlives it.
    engine::World world_;
    int scene_;
    std::string folder_;
    // Belongs to the caller and must outlive the session.
    LevelShots& shots_;
    LevelPlayer player_;
};

}  // namespace

// Scene 2 is level 1. The number is set before the session runs because Shoot builds file names
// from it. The session is a temporary, so its world is gone before the result is returned.
LevelShots ShootLevel(int scene, const std::string& folder) {
    LevelShots shots;
    shots.scene = scene;
    shots.level = scene - 1;
    Session(scene, folder, shots).Run();
    return shots;
}

}  // namespace gallery
