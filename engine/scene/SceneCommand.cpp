/*
 * Runs one named operation on an object of a scene file and saves the result over that file. The
 * scene is built in the given world, the operation is called on the target, the parentless objects
 * go to SaveScene, and the build is then aborted.
 */
#include "engine/scene/SceneCommand.h"

#include "engine/scene/ContentJson.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWriter.h"
#include "engine/scene/World.h"

namespace engine {

std::string RunSceneCommand(World& world, const std::string& scenePath, const std::string& object,
                            const std::string& command) {
    // Built but never brought to life: the scene as its file says, untouched by any Awake.
    SceneLoader loader(world);
    if (std::string error = loader.BuildScene(ReadContentJson(scenePath), scenePath); !error.empty()) return error;
    std::vector<SceneObject*> roots;
    SceneObject* target = nullptr;
    for (const auto& o : world.objects()) {
        if (o->keptAcrossLoads()) continue;
        if (!o->transform().parent()) roots.push_back(o.get());
        if (!target && o->name == object) target = o.get();
    }
    // Holds the failure that applies so far; once the command has run, SaveScene's answer replaces
    // it.
    std::string problem = scenePath + ": no object named \"" + object + "\"";
    if (target) {
        problem = scenePath + ": \"" + object + "\" has no behaviour with the command " + command;
        for (const auto& behaviour : target->components()) {
            if (!behaviour->Type().FindOperation(command)) continue;
            behaviour->CallOperation(command);
            problem = SaveScene(roots, world.Resources(), scenePath);
            break;
        }
    }
    // BuildScene cleans up after its own failures, so only a completed build has to be discarded
    // here.
    world.AbortBuild();
    return problem;
}

}  // namespace engine
