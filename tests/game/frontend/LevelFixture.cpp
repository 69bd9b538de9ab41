/*
 * Builds a level scene in code and records, in one shared list, the steps its controller is asked
 * to take. The Level constructor picks a recording controller by kind, wires a canvas and a
 * GameHandler, and runs one frame so that set-up is over before a test acts. It empties the list
 * first and again at the end, so a test reads just the calls made after set-up.
 */
#include "LevelFixture.h"

#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ads/ReviveManager.h"

namespace frontend_test {

std::vector<std::string> calls;

void RecordingLevel::GamePaused() {
    // The log is read before the base method runs, so a line the base call writes cannot change
    // the recorded text.
    calls.push_back(engine::LogCapture::Contains("Adsmanager is Null") ? "GamePaused after the interstitial request"
                                                                       : "GamePaused");
    Level_Handler::GamePaused();
}

void RecordingMatch::InitMatchObjectsHandler(game::ReviveManager* revive) {
    reviveManager = revive;
    levelSelectedAtStart = levelSelected = engine::PlayerPrefs::GetInt("LevelSelected", 1);
}

Level::Level(engine::World& world, game::LevelType kind) {
    calls.clear();
    // A player past the tutorial: the wins these levels store are not taken for an older build's.
    engine::PlayerPrefs::SetInt("Tutorial", 1);
    // SortObjects gets no recording controller at all.
    if (kind == game::LevelType::MatchObjects) world.CreateObject("Match")->AddComponent<RecordingMatch>();
    else if (kind != game::LevelType::SortObjects) world.CreateObject("Level")->AddComponent<RecordingLevel>();

    auto* hud = world.CreateObject("HUD");
    canvas = hud->AddComponent<game::CanvasManager>();
    for (auto [field, name] : {std::pair{&game::CanvasManager::pausePanel, "PausePanel"},
                               std::pair{&game::CanvasManager::hUD, "HudButtons"},
                               std::pair{&game::CanvasManager::objective, "Objective"},
                               std::pair{&game::CanvasManager::settings, "Settings"}})
        canvas->*field = world.CreateObject(name, &hud->transform());

    handler = world.CreateObject("GameHandler")->AddComponent<game::GameHandler>();
    // The kind has to be in place before the frame below, which does the set-up.
    handler->levelType = kind;
    world.Frame();  // the first dispatch sets the level up
    calls.clear();
}

engine::WorldOptions TestContent() {
    engine::WorldOptions options;
    options.contentDir = std::string(HIDEOUT_TEST_DATA) + "/game/frontend/content";
    return options;
}

}  // namespace frontend_test
