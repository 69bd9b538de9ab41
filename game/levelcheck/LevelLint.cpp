/*
 * Loads one scene and runs the rules that fit it, collecting the findings as text. Scenes ahead of
 * the first level are only built and then dropped; a level is loaded for real, its GameHandler is
 * switched off, and the handler's levelType picks the rule set. If a level does not load or has no
 * GameHandler, checking ends there with that one finding.
 */
#include "game/levelcheck/LevelLint.h"

#include "engine/scene/ContentJson.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/GameHandler.h"
#include "game/levelcheck/LintRules.h"
#include "game/levels/hidden/Level_Handler.h"
#include "game/levels/match/MatchObjectsHandler.h"
#include "game/levels/sort/SortObjectsHandler.h"

namespace game {

// With an empty path the middle part goes: "scene: rule" rather than "scene: Room/Lamp: rule".
std::string LintFinding::Line() const { return scene + ": " + (path.empty() ? "" : path + ": ") + rule; }

// The path is turned into text at once, so a finding stays readable after the object or its scene
// is gone.
void LintReport::Add(const engine::SceneObject* object, std::string rule) {
    findings_.push_back({scene_, PathOf(object), std::move(rule)});
}

// Climbs from the object to its root, putting each name in front: Lamp, then Shelf/Lamp, then
// Room/Shelf/Lamp. Null gives an empty path.
std::string PathOf(const engine::SceneObject* object) {
    std::string path;
    for (const engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        path = t->gameObject().name + (path.empty() ? "" : "/" + path);
    return path;
}

namespace {

constexpr int kFirstLevelScene = 2;  // after the splash and the menu

// The loader's reason already starts with the file that the finding names.
std::string WithoutFile(std::string reason, const std::string& scene) {
    const std::string prefix = scene + ": ";
    // rfind from position 0 can match only at the start, so the same name later in the text stays.
    return reason.rfind(prefix, 0) == 0 ? reason.substr(prefix.size()) : reason;
}

// The splash and the menu only need to build; bringing them to life would start the game.
void LintBuilds(engine::World& world, const std::string& scene, LintReport& report) {
    engine::SceneLoader loader(world);
    // A build that succeeds is dropped through AbortBuild, as only the error text is wanted here.
    if (std::string error = loader.BuildScene(engine::ReadContentJson(world.Content(), scene), scene); !error.empty())
        report.Add(nullptr, "does not build: " + WithoutFile(error, scene));
    else
        world.AbortBuild();
}

}  // namespace

std::vector<LintFinding> LintScene(engine::World& world, int index, const LintOptions& options) {
    const std::string scene = world.Scenes().ScenePath(index);
    LintReport report(scene);
    if (index < kFirstLevelScene) {
        LintBuilds(world, scene, report);
        return report.Take();
    }
    if (!world.Scenes().LoadNow(index)) {
        report.Add(nullptr, "does not build: " + WithoutFile(world.Scenes().lastFailure(), scene));
        return report.Take();
    }
    GameHandler* handler = world.FindObjectOfType<GameHandler>(true);
    if (!handler) {
        report.Add(nullptr, "no GameHandler: nothing runs the level");
        return report.Take();
    }
    // The level's own flow stays still: the rules set out each object set themselves.
    handler->SetEnabled(false);
    // The handler is off by now, which matters most for the hidden-object rules: they run world
    // frames.
    switch (handler->levelType) {
        case LevelType::GenericLevel:
        case LevelType::BombLevel:
            if (auto* level = world.FindObjectOfType<Level_Handler>(true))
                LintHiddenLevel(*level, handler->levelType == LevelType::BombLevel, options, report);
            else
                report.Add(&handler->gameObject(), "a hidden-object level without a Level_Handler");
            break;
        case LevelType::MatchObjects:
            if (auto* level = world.FindObjectOfType<MatchObjectsHandler>(true))
                LintMatchLevel(*level, report);
            else
                report.Add(&handler->gameObject(), "a match level without a MatchObjectsHandler");
            break;
        case LevelType::SortObjects:
            if (auto* level = world.FindObjectOfType<SortObjectsHandler>(true))
                LintSortLevel(*level, report);
            else
                report.Add(&handler->gameObject(), "a sort level without a SortObjectsHandler");
            break;
    }
    return report.Take();
}

}  // namespace game
