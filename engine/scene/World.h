#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/routine/Invoker.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/PhaseList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Subsystem.h"
#include "engine/time/FixedStepClock.h"

namespace engine {

class ContentFiles;
class Platform;
class PrefStore;
class SceneManager;
class ResourceCache;
struct Template;

struct WorldOptions {
    /// Where content, devices and the network come from. Null: made from `headless` (the null
    /// platform, else SDL's) over the folder `contentDir`.
    std::shared_ptr<Platform> platform;
    std::string contentDir;       // empty: DefaultContentFolder()
    std::string dataDir;          // empty: a fresh temporary folder, removed with the world
    bool developerMode = false;
    bool headless = true;
    /// Nobody is in front of the screen: what waits for a person's tap (a full-screen ad's close
    /// button) ends by itself. Recorded with a session, so a replay goes the same way.
    bool unattended = true;
    float fixedFrameTime = 1.0f / 60.0f;  // > 0: every frame advances exactly this much
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::map<std::string, std::string> settings;  // overrides of content/settings.json
};

/// The running game: objects, frame loop, routines, scenes and the engine services. One at a time;
/// static helpers reach it through World::Current().
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();
    const WorldOptions& options() const { return options_; }

    // ---- objects ----
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
    /// Destruction happens at the end of the frame; until then the object is still there.
    void Destroy(SceneObject* object);
    void Destroy(Behaviour* component);
    void DontDestroyOnLoad(SceneObject* object);
    /// The first active object with this name, in creation order.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Behaviour* b : behaviours_)
            if (T* t = ComponentCast<T>(b); t && Visible(*b, includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Behaviour* b : behaviours_)
            if (T* t = ComponentCast<T>(b); t && Visible(*b, includeInactive)) out.push_back(t);
        return out;
    }

    /// Copies `original` and its subtree; references inside the copy point at the copies.
    SceneObject* Instantiate(SceneObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
    /// Builds a template resource under `parent`. Null (with one error line) if it can't be built.
    SceneObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);

    // ---- frame loop ----
    /// One frame. `dt` < 0 uses the fixed frame time (or the wall clock when it is 0).
    void Frame(float dt = -1.0f);
    void RunFrames(int frames);
    /// Runs frames for `seconds` of frame time: game time, and any time the game stood still
    /// behind a full-screen service (Subsystem::CoversGame).
    void RunSeconds(float seconds);
    /// Runs frames until `done` holds or `limitSeconds` of frame time have passed; true if it held.
    bool RunUntil(const std::function<bool()>& done, float limitSeconds);
    bool quitRequested = false;
    /// The frame being run, or the next one when called between frames.
    uint64_t CurrentFrame() const;

    // ---- services ----
    RoutineScheduler& Routines() { return routines_; }
    Invoker& Invokes() { return invoker_; }
    SceneManager& Scenes() { return *scenes_; }
    PrefStore& Prefs() { return *prefs_; }
    ResourceCache& Resources() { return *resources_; }
    Platform& platform() const { return *options_.platform; }
    const ContentFiles& Content() const;
    const std::string& contentDir() const { return options_.contentDir; }
    const std::string& dataDir() const { return options_.dataDir; }

    template <class S>
    S* Get() const {
        auto it = subsystemsByType_.find(std::type_index(typeid(S)));
        return it == subsystemsByType_.end() ? nullptr : static_cast<S*>(it->second);
    }

    /// Runs `reset` whenever a World is created, so shared static game state starts clean.
    static void AddStaticReset(std::function<void()> reset);

    // ---- used by the scene loader and Instantiate ----
    /// Objects created inside a build scope get no lifecycle until the scope commits them.
    void BeginBuild();
    void CommitBuild();
    void AbortBuild();
    void OnComponentAttached(Behaviour& component);
    /// A behaviour became enabled and active: it joins the passes it takes part in.
    void OnBehaviourEnabled(Behaviour& b);
    /// A behaviour stopped taking part in a pass; lists are pruned at the end of the frame.
    void OnBehaviourLeftPhase() { prunePhases_ = true; }
    /// Destroys everything not kept across loads, at once (scene change).
    void UnloadSceneObjects();

private:
    /// Completes the options (platform, folders, developer mode from the settings), loads the
    /// settings, resets the per-world statics and opens the services (WorldBootstrap.cpp).
    void Bootstrap();
    static bool Visible(const Behaviour& b, bool includeInactive);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Behaviour& component);
    void FlushDestroyed();
    void RunFixedSteps(float frameDt);
    bool GameCovered() const;
    /// Steps 2 to 5 of the frame: physics, Start and Update, routines and by-name calls, LateUpdate.
    void RunGame(float frameDt);
    void PrunePhases();

    WorldOptions options_;
    bool ownsDataDir_ = false;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Behaviour*> behaviours_;  // creation order; null where destroyed until compaction
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Behaviour*> componentDestroyQueue_;
    std::vector<std::vector<SceneObject*>> builds_;
    bool needsCompaction_ = false;
    // Only what takes part in a pass is walked by it.
    PhaseList starting_, updating_, lateUpdating_, fixedUpdating_;
    uint64_t nextOrder_ = 1;
    bool prunePhases_ = false;
    RoutineScheduler routines_;
    Invoker invoker_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<ResourceCache> resources_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unordered_map<std::type_index, Subsystem*> subsystemsByType_;
    FixedStepClock fixedSteps_;
    double lastWallClock_ = -1.0;
    bool inFrame_ = false;
};

// Free functions in the engine's usual spelling, for game code.
inline SceneObject* Find(std::string_view name) { return World::Current().Find(name); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}
inline void Destroy(SceneObject* o) { World::Current().Destroy(o); }
inline void Destroy(Behaviour* b) { World::Current().Destroy(b); }
inline void DontDestroyOnLoad(SceneObject* o) { World::Current().DontDestroyOnLoad(o); }
inline SceneObject* Instantiate(SceneObject& original, Transform* parent = nullptr) {
    return World::Current().Instantiate(original, parent);
}
inline SceneObject* CreateObject(std::string name, Transform* parent = nullptr) {
    return World::Current().CreateObject(std::move(name), parent);
}

}  // namespace engine
