/*
 * Keeps a world's list of scene files and swaps the current scene for another. A request only
 * records an index and a frame; ProcessPendingLoad later hands it to LoadNow, which shares Replace
 * with LoadFileNow. Failed loads go through Fail, which sets the text that waiting operations
 * receive as their error.
 */
#include "engine/scene/SceneManager.h"

#include <utility>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {
    const std::string file = "scenes.json";
    const ContentJson read = ReadContentJson(world.Content(), file);
    if (read.missing) return;  // a world without a scene list (tests build scenes by hand)
    if (!read) {
        LogError(read.error);
        return;
    }
    const auto& list = read.root;
    auto scenes = list.is_object() ? list.find("scenes") : list.end();
    if (list.is_discarded() || !list.is_object() || scenes == list.end() || !scenes->is_array()) {
        LogError(file + ": field 'scenes': expected a list of scene files");
        return;
    }
    for (const auto& s : *scenes) {
        if (!s.is_string()) {
            LogError(file + ": field 'scenes': entry " + s.dump() + " is not a file name");
            // One bad entry drops the whole list, because skipping it would shift the later
            // indexes: in ["a", 5, "b"], b would move from 2 to 1.
            scenes_.clear();
            return;
        }
        scenes_.push_back(s.get<std::string>());
    }
}

// Returns false so that callers can log, count and fail in one return statement. A later
// successful load does not clear lastFailure_.
bool SceneManager::Fail(std::string reason) {
    LogError(reason);
    ++failedLoads_;
    lastFailure_ = std::move(reason);
    return false;
}

bool SceneManager::Replace(ContentJson read, const std::string& file, int index) {
    // Build first: a bad file leaves the current scene as it is. Then the old objects leave and
    // the new ones wake.
    SceneLoader loader(world_);
    if (std::string error = loader.BuildScene(std::move(read), file); !error.empty()) return Fail(std::move(error));
    world_.UnloadSceneObjects();
    // Set between unloading and waking, so objects that ask for the active index as they wake get
    // the new scene's.
    active_ = index;
    world_.CommitBuild();
    return true;
}

bool SceneManager::LoadNow(int index) {
    if (index < 0 || index >= sceneCount())
        return Fail("LoadScene: no scene at index " + std::to_string(index) + " (the build has " +
                    std::to_string(sceneCount()) + (scenes_.empty() ? ": scenes.json lists none" : "") + ")");
    const std::string& file = scenes_[size_t(index)];
    return Replace(ReadContentJson(world_.Content(), file), file, index);
}

bool SceneManager::LoadFileNow(const std::string& path) { return Replace(ReadContentJson(path), path, -1); }

// The newest request also sets the frame: an immediate one brings a waiting background load
// forward, and a background one postpones an immediate one. The index is not checked until the
// load runs.
std::shared_ptr<AsyncOperation> SceneManager::Request(int index, uint64_t notBefore) {
    pending_ = index;
    pendingNotBefore_ = notBefore;
    waiting_.push_back(std::make_shared<AsyncOperation>());
    return waiting_.back();
}

std::shared_ptr<AsyncOperation> SceneManager::RequestLoad(int index) { return Request(index, world_.CurrentFrame()); }

std::shared_ptr<AsyncOperation> SceneManager::RequestLoadAsync(int index) {
    // Requested at frame 10 this gives 11, so a ProcessPendingLoad that still sees frame 10 leaves
    // it pending.
    return Request(index, world_.CurrentFrame() + 1);
}

void SceneManager::ProcessPendingLoad() {
    if (!pending_ || Time::frameCount < pendingNotBefore_) return;
    // Both members are emptied before loading, so a request made by a waking object starts afresh
    // and is neither lost nor completed with this load.
    const int index = *std::exchange(pending_, std::nullopt);
    const auto waiting = std::exchange(waiting_, {});
    const bool loaded = LoadNow(index);
    for (const auto& operation : waiting) {
        operation->isDone = true;
        operation->progress = 1.0f;
        if (!loaded) operation->error = lastFailure_;
    }
}

std::shared_ptr<AsyncOperation> LoadScene(int index) { return World::Current().Scenes().RequestLoad(index); }
std::shared_ptr<AsyncOperation> LoadSceneAsync(int index) { return World::Current().Scenes().RequestLoadAsync(index); }
int ActiveSceneIndex() { return World::Current().Scenes().activeSceneIndex(); }
int SceneCount() { return World::Current().Scenes().sceneCount(); }

}  // namespace engine
