#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ContentJson.h"

namespace engine {

class World;

/// Progress of a requested scene load: done at the end of the frame that carried it out (a
/// background load on a later frame than the request). A load that could not happen is done too,
/// with `error` saying why; the current scene then goes on.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
    std::string error;

    bool failed() const { return !error.empty(); }
};

/// The build's scene list (content/scenes.json) and loading scenes by index.
class SceneManager {
public:
    explicit SceneManager(World& world);

    int sceneCount() const { return int(scenes_.size()); }
    /// Index of the loaded scene; -1 before any, or for a scene loaded by file.
    int activeSceneIndex() const { return active_; }
    const std::string& ScenePath(int index) const { return scenes_.at(size_t(index)); }

    /// Replaces the current scene at once; false (nothing changes, `lastFailure` says why) if
    /// there is no such scene or it can't be built.
    bool LoadNow(int index);
    /// The same for a scene file on disk outside the content (tools, tests).
    bool LoadFileNow(const std::string& path);
    /// Replaces the current scene at the end of this frame.
    std::shared_ptr<AsyncOperation> RequestLoad(int index);
    /// Replaces the current scene at the end of a later frame.
    std::shared_ptr<AsyncOperation> RequestLoadAsync(int index);
    /// Step 8 of the frame: carries out a due request. A request made while another is pending
    /// takes its place; both operations learn the outcome of the load that happens.
    void ProcessPendingLoad();

    /// How many loads could not happen, and why the latest of them failed (empty while none has).
    int failedLoads() const { return failedLoads_; }
    const std::string& lastFailure() const { return lastFailure_; }

private:
    bool Replace(ContentJson read, const std::string& file, int index);
    bool Fail(std::string reason);
    std::shared_ptr<AsyncOperation> Request(int index, uint64_t notBefore);

    World& world_;
    std::vector<std::string> scenes_;  // content paths
    int active_ = -1;
    std::optional<int> pending_;
    uint64_t pendingNotBefore_ = 0;  // frame count after which the request may complete
    std::vector<std::shared_ptr<AsyncOperation>> waiting_;
    int failedLoads_ = 0;
    std::string lastFailure_;
};

// Game-facing calls, on the current world.
std::shared_ptr<AsyncOperation> LoadScene(int index);
std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
int ActiveSceneIndex();
int SceneCount();

}  // namespace engine
