/*
 * Takes the game's objects through their lifecycle and drives the frame loop. objects_ owns them,
 * while behaviours_, the phase lists and the destroy queues hold plain pointers, so a running game
 * frees objects only in FlushDestroyed and AbortBuild, once those pointers are dropped. Destroy
 * just marks and queues; a new object goes live at once or, inside a build scope, when CommitBuild
 * runs. Frame advances time, calls RunGame unless a subsystem covers the game, renders, then
 * flushes destruction and handles a pending scene load.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unordered_set>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ResourceCache.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PrefStore.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

World* current = nullptr;

// In seconds. A frame that took 0.5 s advances the game by only 0.1 s, which also bounds the time
// RunFixedSteps has to catch up on.
constexpr float kMaxFrameTime = 0.1f;

}  // namespace

World::World(WorldOptions options) : options_(std::move(options)) {
    current = this;
    Bootstrap();
}

World::~World() {
    current = this;
    // Everything goes, kept objects too, with the usual callbacks, before the services.
    for (auto& o : objects_) o->keep_ = false;
    UnloadSceneObjects();
    // The services go in the reverse of the order in which Bootstrap made them, so scenes,
    // resources and prefs still exist while the subsystems are torn down.
    subsystems_.clear();
    subsystemsByType_.clear();
    scenes_.reset();
    resources_.reset();
    prefs_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(options_.dataDir, ec);
    }
    current = nullptr;
}

const ContentFiles& World::Content() const { return options_.platform->content(); }

World& World::Current() {
    if (!current) {
        LogError("no World is running");
        std::abort();
    }
    return *current;
}

bool World::Exists() { return current != nullptr; }

SceneObject* World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<SceneObject>(std::move(name));
    SceneObject* o = owned.get();
    objects_.push_back(std::move(owned));
    if (parent) {
        o->transform().parent_ = parent;
        parent->children_.push_back(&o->transform());
    }
    if (!builds_.empty()) {
        builds_.back().push_back(o);
    } else {
        o->live_ = true;
        o->RefreshActive();
    }
    return o;
}

void World::OnComponentAttached(Behaviour& c) {
    c.order_ = nextOrder_++;
    behaviours_.push_back(&c);
    SceneObject& o = c.gameObject();
    if (!o.live_ || !o.activeInHierarchy_) return;
    c.awoken_ = true;
    c.Awake();
    // Awake may have disabled, deactivated or destroyed the component, or led to its being enabled
    // already, so the conditions are read afresh. enableCalled_ is set before OnEnable so that
    // code running inside it sees the component as enabled.
    if (c.enabled_ && !c.enableCalled_ && o.activeInHierarchy_ && !c.destroyPending_) {
        c.enableCalled_ = true;
        OnBehaviourEnabled(c);
        c.OnEnable();
    }
}

void World::OnBehaviourEnabled(Behaviour& b) {
    auto join = [&b](PhaseList& list, uint8_t bit, bool takesPart) {
        // The bit stays until PrunePhases drops the entry. A behaviour disabled and enabled again
        // within one frame still has it, so it isn't inserted twice.
        if (!takesPart || (b.phases_ & bit)) return;
        b.phases_ |= bit;
        list.Insert(b);
    };
    join(starting_, Behaviour::kInStart, !b.started_);
    join(updating_, Behaviour::kInUpdate, b.wantsUpdate_);
    join(lateUpdating_, Behaviour::kInLateUpdate, b.wantsLateUpdate_);
    join(fixedUpdating_, Behaviour::kInFixedUpdate, b.wantsFixedUpdate_);
}

void World::PrunePhases() {
    prunePhases_ = false;
    auto prune = [](PhaseList& list, uint8_t bit, auto takesPart) {
        list.Prune([&](const Behaviour& b) { return b.enableCalled_ && !b.destroyPending_ && takesPart(b); },
                   [bit](Behaviour& b) { b.phases_ &= uint8_t(~bit); });
    };
    prune(starting_, Behaviour::kInStart, [](const Behaviour& b) { return !b.started_; });
    prune(updating_, Behaviour::kInUpdate, [](const Behaviour& b) { return b.wantsUpdate_; });
    prune(lateUpdating_, Behaviour::kInLateUpdate, [](const Behaviour& b) { return b.wantsLateUpdate_; });
    prune(fixedUpdating_, Behaviour::kInFixedUpdate, [](const Behaviour& b) { return b.wantsFixedUpdate_; });
}

void World::BeginBuild() { builds_.emplace_back(); }

void World::CommitBuild() {
    // The scope is closed first, so objects created by callbacks during RefreshActive go live at
    // once, or join the enclosing scope if there is one.
    std::vector<SceneObject*> built = std::move(builds_.back());
    builds_.pop_back();
    const std::unordered_set<SceneObject*> members(built.begin(), built.end());
    for (SceneObject* o : built) o->live_ = true;
    for (SceneObject* o : built) {
        const Transform* p = o->transform().parent();
        if (!p || !members.count(&p->gameObject())) o->RefreshActive();  // a root of what was built
    }
}

void World::AbortBuild() {
    std::vector<SceneObject*> built = std::move(builds_.back());
    builds_.pop_back();
    // Never started: no callbacks, just unlink and free.
    for (SceneObject* o : built) {
        o->transform().Detach();
        for (auto& c : o->components_) c->destroyPending_ = true;
        o->destroyPending_ = true;
    }
    // behaviours_ is cleared first because its predicate reads through each behaviour and its
    // owner, which the next line frees. Testing live_ spares live objects that are merely waiting
    // in destroyQueue_.
    std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyPending_ && !b->owner_->live_; });
    std::erase_if(objects_, [](const auto& o) { return o->destroyPending_ && !o->live_; });
}

// Marks the whole subtree but queues only its top. With B under A, Destroy(A) followed by
// Destroy(B) returns at once for B, since DestroyNow reaches it through A.
void World::Destroy(SceneObject* object) {
    if (!object || object->destroyPending_) return;
    std::vector<SceneObject*> stack{object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->destroyPending_ = true;
        for (Transform* c : o->transform().children()) stack.push_back(&c->gameObject());
    }
    destroyQueue_.push_back(object);
}

void World::Destroy(Behaviour* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    componentDestroyQueue_.push_back(component);
}

void World::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // UnloadSceneObjects looks at keep_ only on roots, so a kept object left under a parent would
    // be destroyed along with it.
    object->transform().SetParent(nullptr, true);
    object->keep_ = true;
}

SceneObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && o->name == name) return o.get();
    return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag == tag) return o.get();
    return nullptr;
}

bool World::Visible(const Behaviour& b, bool includeInactive) {
    return b.owner_->live_ && (includeInactive || b.owner_->activeInHierarchy_);
}

// OnDestroy is paired with Awake, so a component that never woke doesn't get it. Routines and
// by-name calls are cleared last, so those started by the two callbacks go too.
void World::DestroyNow(Behaviour& c) {
    prunePhases_ = true;
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    routines_.StopAll(c);
    invoker_.Cancel(c);
}

// Gathers the subtree before any callback runs, so re-parenting in OnDisable or OnDestroy can't
// change who is destroyed. Children are pushed in reverse to come off the stack in order: a root
// with children A and B, and C under A, gives root, A, C, B. Memory is released later, in
// FlushDestroyed.
void World::DestroyNow(SceneObject& root) {
    std::vector<SceneObject*> subtree;
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        for (auto it = o->transform().children().rbegin(); it != o->transform().children().rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    for (SceneObject* o : subtree) {
        o->destroyPending_ = true;
        for (auto& c : o->components_) {
            c->destroyPending_ = true;
            DestroyNow(*c);
        }
        o->activeInHierarchy_ = false;
    }
    root.transform().Detach();
    needsCompaction_ = true;
}

void World::FlushDestroyed() {
    // OnDisable and OnDestroy may destroy more, so this repeats until both queues are empty. Each
    // queue is moved out before it is walked, since a callback may append to it.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Behaviour* c : components) {
            DestroyNow(*c);
            needsCompaction_ = true;
        }
        auto roots = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (SceneObject* o : roots) DestroyNow(*o);
    }
    if (prunePhases_) PrunePhases();  // before anything destroyed is freed
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    // One pass over each list, whatever was destroyed this frame.
    std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyPending_; });
    for (auto& o : objects_)
        if (!o->destroyPending_)
            std::erase_if(o->components_, [](const auto& c) { return c->destroyPending_; });
    std::erase_if(objects_, [](const auto& o) { return o->destroyPending_; });
}

void World::UnloadSceneObjects() {
    for (const auto& o : objects_)
        if (o->live_ && !o->keep_ && !o->transform().parent()) Destroy(o.get());
    FlushDestroyed();
}

SceneObject* World::Instantiate(const Template& tmpl, Transform* parent) {
    return SceneLoader(*this).Instantiate(tmpl, parent);
}

void World::RunFixedSteps(float frameDt) {
    const float fixedDt = Time::fixedDeltaTime;
    for (int steps = fixedSteps_.Advance(frameDt, fixedDt); steps > 0; --steps) {
        Time::inFixedTimeStep = true;
        Time::deltaTime = fixedDt;
        fixedUpdating_.Run(nextOrder_, [this](Behaviour& b) {
            // started_ is set in RunGame's Start pass, which comes after these steps, so a
            // behaviour gets no FixedUpdate in the frame it starts.
            if (!b.enableCalled_ || !b.started_ || !b.wantsFixedUpdate_) return;
            b.FixedUpdate();
            if (!b.wantsFixedUpdate_) prunePhases_ = true;
        });
        for (auto& s : subsystems_) s->FixedStep(fixedDt);
        routines_.ResumeFixedStep();
        Time::inFixedTimeStep = false;
        Time::deltaTime = frameDt;
    }
}

// Frame raises frameCount as it begins, so after frame 5 has ended this gives 6.
uint64_t World::CurrentFrame() const { return inFrame_ ? Time::frameCount : Time::frameCount + 1; }

bool World::GameCovered() const {
    return std::any_of(subsystems_.begin(), subsystems_.end(), [](const auto& s) { return s->CoversGame(); });
}

void World::RunGame(float frameDt) {
    routines_.BeginFrame(Time::frameCount, Time::time);

    // 2. physics steps
    RunFixedSteps(frameDt);

    // 3. Start, then Update; behaviours added meanwhile wait for the next frame
    const uint64_t before = nextOrder_;
    // Start and Update share one limit. If nextOrder_ was 8 when it was taken, a behaviour
    // attached during Start gets order 8 or higher and is in neither pass.
    starting_.Run(before, [this](Behaviour& b) {
        if (!b.enableCalled_ || b.started_) return;
        b.started_ = true;
        prunePhases_ = true;
        b.Start();
    });
    updating_.Run(before, [this](Behaviour& b) {
        if (!b.enableCalled_ || !b.started_ || !b.wantsUpdate_) return;
        b.Update();
        if (!b.wantsUpdate_) prunePhases_ = true;
    });

    // 4. routines waiting a frame or seconds, then due by-name calls
    routines_.ResumeFrame();
    invoker_.RunDue(Time::time);

    // 5. LateUpdate
    lateUpdating_.Run(nextOrder_, [this](Behaviour& b) {
        // The limit here is the current nextOrder_, but started_ still keeps out a behaviour
        // attached during this frame's Update, whose Start is yet to come.
        if (!b.enableCalled_ || !b.started_ || !b.wantsLateUpdate_) return;
        b.LateUpdate();
        if (!b.wantsLateUpdate_) prunePhases_ = true;
    });
}

void World::Frame(float dt) {
    current = this;
    inFrame_ = true;
    float frameDt = dt;
    if (frameDt < 0.0f) {
        if (options_.fixedFrameTime > 0.0f) {
            frameDt = options_.fixedFrameTime;
        } else {
            const double now = Time::realtimeSinceStartup();
            frameDt = lastWallClock_ < 0.0 ? 1.0f / 60.0f : float(now - lastWallClock_);
            lastWallClock_ = now;
        }
    }
    frameDt = std::clamp(frameDt, 0.0f, kMaxFrameTime);

    // 1. input and time
    ++Time::frameCount;
    Time::unscaledDeltaTime = frameDt;
    Time::unscaledTime += frameDt;
    for (auto& s : subsystems_) s->BeginFrame();
    // Asked once, after BeginFrame, so RunGame and ResumeEndOfFrame are run or skipped together.
    // unscaledTime has moved on either way, which lets RunSeconds and RunUntil end while the game
    // is covered.
    const bool covered = GameCovered();
    if (covered) {
        Time::deltaTime = 0.0f;
    } else {
        Time::time += frameDt;
        Time::deltaTime = frameDt;
        RunGame(frameDt);
    }

    // 6. render, 7. end of frame
    for (auto& s : subsystems_) s->Render();
    if (!covered) routines_.ResumeEndOfFrame();

    // 8. destruction, scene change, commit
    FlushDestroyed();
    scenes_->ProcessPendingLoad();
    for (auto& s : subsystems_) s->EndFrame();
    prefs_->Commit();
    inFrame_ = false;
}

void World::RunFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested; ++i) Frame();
}

void World::RunSeconds(float seconds) {
    // Summed frame times can land a hair below the target; the small allowance keeps that from
    // costing one more frame.
    const double end = Time::unscaledTime + double(seconds) - 1e-6;
    while (Time::unscaledTime < end && !quitRequested) Frame();
}

bool World::RunUntil(const std::function<bool()>& done, float limitSeconds) {
    const double end = Time::unscaledTime + double(limitSeconds);
    // The condition is asked before the limit, so one met by the last frame counts, and a limit of
    // 0 tests it once without running a frame.
    while (!done()) {
        if (Time::unscaledTime >= end || quitRequested) return false;
        Frame();
    }
    return true;
}

}  // namespace engine
