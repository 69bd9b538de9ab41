/*
 * Logs each missing-object message once, prefixed with the active scene, by keeping the texts
 * already seen in a set. GameHandler empties the set as a level awakes.
 */
#include "game/core/MissingObject.h"

#include <set>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace game {
namespace {

std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

const bool resetShared = (engine::World::AddStaticReset([] { Reported().clear(); }), true);

}  // namespace

void ReportMissing(const std::string& what) {
    // insert reports true only for a new text, so a repeat skips both the scene lookup and the
    // log.
    if (Reported().insert(what).second) engine::LogError(ActiveSceneName() + ": " + what);
}

void ForgetReportedMisses() { Reported().clear(); }

std::string ActiveSceneName() {
    engine::SceneManager& scenes = engine::World::Current().Scenes();
    const int index = scenes.activeSceneIndex();
    // A negative index has no path to look up.
    if (index < 0) return "the scene loaded outside the scene list";
    return "scene " + std::to_string(index) + " (" + scenes.ScenePath(index) + ")";
}

}  // namespace game
