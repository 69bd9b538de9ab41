#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

/// Progress of a background scene load; done on a later frame than the request.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
};

/// The build's scene list (content/scenes.json) and loading scenes by index.
class SceneManager {
public:
    explicit SceneManager(World& world);

    int sceneCount() const { return int(scenes_.size()); }
    /// Index of the loaded scene; -1 before any, or for a scene loaded by file.
    int activeSceneIndex() const { return active_; }
    const std::string& ScenePath(int index) const { return scenes_.at(size_t(index)); }

    /// Replaces the current scene at once; false (nothing changes) if the scene can't be built.
    bool LoadNow(int index);
    bool LoadFileNow(const std::string& file);
    /// Replaces the current scene at the end of this frame.
    void RequestLoad(int index);
    /// Replaces the current scene at the end of a later frame.
    std::shared_ptr<AsyncOperation> RequestLoadAsync(int index);
    /// Step 8 of the frame: carries out a due request.
    void ProcessPendingLoad();

private:
    bool Replace(const std::string& file, int index);

    World& world_;
    std::vector<std::string> scenes_;  // absolute paths
    int active_ = -1;
    int pending_ = -1;
    uint64_t pendingNotBefore_ = 0;  // frame count after which the request may complete
    std::shared_ptr<AsyncOperation> pendingOperation_;
};

// Game-facing calls, on the current world.
void LoadScene(int index);
std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
int ActiveSceneIndex();
int SceneCount();

}  // namespace engine
