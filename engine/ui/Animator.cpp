/*
 * Plays one state's clip at a time on this object and its descendants. Play selects the state,
 * rewinds and looks up each track's target once; Update first handles the queued triggers and then
 * lets Advance move the time, pose the targets and fire the events passed. bindings_ runs parallel
 * to the clip's tracks, so the two must change together. Posing and events can restart or disable
 * this animator in the middle of a step, so Play raises generation_ and a running step compares it
 * before going on.
 */
#include "engine/ui/Animator.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// FireEvents leaves out the start of its range, so a fresh pass has to start below 0 for an event
// at time 0 to fire.
constexpr float kBeforeStart = -std::numeric_limits<float>::infinity();

}  // namespace

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a: stable across runs and platforms
    for (char c : name) {
        // The cast matters because char is signed on some platforms: a byte above 127 would be
        // sign-extended there and give another hash.
        h ^= uint8_t(c);
        h *= 16777619u;
    }
    return int(h);
}

// Checks the name at once, while it can still be put in the error; an unknown hash is noticed only
// in Update, which can log just the number.
void Animator::SetTrigger(std::string name) {
    for (const AnimatorState& s : states)
        if (s.trigger == name) {
            SetTrigger(StringToHash(name));
            return;
        }
    LogError("Animator on " + gameObject().name + ": no state starts on trigger \"" + name + "\"");
}

void Animator::SetTrigger(int hash) { pendingTriggers_.push_back(hash); }

std::string Animator::currentState() const { return state_ >= 0 && size_t(state_) < states.size() ? states[size_t(state_)].name : ""; }

const AnimationClip* Animator::clip() const {
    return state_ >= 0 && size_t(state_) < states.size() ? states[size_t(state_)].clip.get() : nullptr;
}

bool Animator::isPlaying() const {
    const AnimationClip* c = clip();
    // The last test gives a clip of length 0 its one step: time_ is already at the end, but
    // firedUpTo_ is still below it until the pose and the events at 0 are done.
    return c && (c->loop || time_ < c->length || firedUpTo_ < c->length);
}

void Animator::OnEnable() {
    if (states.empty()) return;
    int chosen = 0;
    if (!defaultState.empty()) {
        chosen = -1;
        // Runs through all states, so the last of several with the same name wins; for triggers
        // the first match wins.
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i].name == defaultState) chosen = int(i);
        if (chosen < 0) {
            LogError("Animator on " + gameObject().name + ": no state named \"" + defaultState + "\"; playing the first");
            chosen = 0;
        }
    }
    Play(chosen);
}

void Animator::Play(int state) {
    state_ = state;
    time_ = 0.0f;
    firedUpTo_ = kBeforeStart;
    basesCaptured_ = false;
    ++generation_;
    bindings_.clear();
    const AnimationClip* c = clip();
    if (!c) return;
    for (const AnimationClip::Track& track : c->tracks) {
        SceneObject* target = &gameObject();
        if (!track.path.empty()) {
            Transform* found = transform().Find(track.path);
            if (!found) LogError("Animator on " + gameObject().name + ": clip " + c->name + " animates \"" + track.path + "\", which is not there");
            target = found ? &found->gameObject() : nullptr;
        }
        // A missing target still gets a binding, with null, so that bindings_[i] keeps belonging
        // to tracks[i].
        bindings_.push_back(Binding{target, {}});
    }
}

void Animator::Update() {
    if (!pendingTriggers_.empty()) {
        // The queue is emptied before the clip advances, so a trigger set by one of its events
        // waits for the next Update. Of several triggers in one frame each match calls Play, and
        // the last one is what gets played.
        const std::vector<int> triggers = std::move(pendingTriggers_);
        pendingTriggers_.clear();
        for (int hash : triggers) {
            int found = -1;
            for (size_t i = 0; i < states.size() && found < 0; ++i)
                if (!states[i].trigger.empty() && StringToHash(states[i].trigger) == hash) found = int(i);
            if (found >= 0)
                Play(found);
            else
                LogError("Animator on " + gameObject().name + ": no state starts on trigger " + std::to_string(hash));
        }
    }
    Advance(Time::deltaTime);
}

// Runs once per Play, right before the first pose. Later passes of a loop keep the same base, so a
// relative clip does not drift. With a base of (10, 20), a value of (0, 150) puts the target at
// (10, 170).
void Animator::CaptureBases() {
    const AnimationClip* c = clip();
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const AnimationClip::Track& track = c->tracks[i];
        SceneObject* target = bindings_[i].target;
        if (!track.relative || !target) continue;
        if (track.property == AnimationClip::Property::AnchoredPosition) {
            if (auto* rt = target->GetComponent<RectTransform>()) {
                rt->ApplyLayout();  // picks up a move made by code since the last layout
                bindings_[i].base = glm::vec3(rt->anchoredPosition, 0.0f);
            }
        } else {
            bindings_[i].base = target->transform().localPosition();
        }
    }
    basesCaptured_ = true;
}

void Animator::ApplyPose(float time) {
    using P = AnimationClip::Property;
    const AnimationClip* c = clip();
    for (size_t i = 0; i < bindings_.size(); ++i) {
        SceneObject* target = bindings_[i].target;
        if (!target) continue;
        const AnimationClip::Track& track = c->tracks[i];
        const glm::vec4 v = track.Sample(time);
        Transform& t = target->transform();
        switch (track.property) {
            case P::AnchoredPosition:
                if (auto* rt = target->GetComponent<RectTransform>()) {
                    rt->anchoredPosition = glm::vec2(v) + glm::vec2(bindings_[i].base);
                    rt->ApplyLayout();
                }
                break;
            case P::LocalPosition: t.SetLocalPosition(glm::vec3(v) + bindings_[i].base); break;
            case P::Scale: t.SetLocalScale(glm::vec3(v)); break;
            case P::Rotation: {
                const glm::vec3 e = t.localEulerAngles();
                // Only z is animated; x and y are written back as read.
                t.SetLocalEulerAngles({e.x, e.y, v.x});
                break;
            }
            case P::Alpha:
                if (auto* group = target->GetComponent<CanvasGroup>())
                    group->alpha = v.x;
                else
                    for (Graphic* g : target->GetComponents<Graphic>()) g->color.a = v.x;
                break;
            case P::Color:
                for (Graphic* g : target->GetComponents<Graphic>()) g->color = v;
                break;
            // This can switch off the animator's own object, which is why Advance checks again
            // after posing.
            case P::Active: target->SetActive(v.x > 0.5f); break;
        }
    }
}

bool Animator::FireEvents(float from, float to) {
    const AnimationClip* c = clip();
    const unsigned generation = generation_;
    for (const AnimationClip::Event& e : c->events) {
        // The range excludes `from` and includes `to`, so an event exactly at a step's end fires
        // in that step and not again in the next.
        if (e.time <= from || e.time > to) continue;
        gameObject().SendMessage(e.operation, e.argument);
        // Stops at once, because the remaining events belong to a clip that is no longer playing.
        if (generation != generation_ || !isActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::Advance(float dt) {
    const AnimationClip* c = clip();
    if (!c || !isPlaying()) return;
    if (!basesCaptured_) CaptureBases();
    const unsigned generation = generation_;
    // Poses the clip at `t` and fires the events passed since the last step; false once an event
    // (or the pose) switched the clip or this animator off.
    auto step = [&](float t, float firedAfter) {
        ApplyPose(t);
        if (generation != generation_ || !isActiveAndEnabled()) return false;
        const float from = firedUpTo_;
        // Stored before the events fire: an event may call Play, whose reset would be overwritten
        // by a later store. The same goes for time_ below.
        firedUpTo_ = firedAfter;
        return FireEvents(from, t);
    };
    float now = time_ + std::max(0.0f, dt);
    if (!c->loop) {
        now = std::min(now, c->length);
        time_ = now;
        step(now, now);
        return;
    }
    // Looping: play out the end of each pass, then carry on from the start.
    while (now >= c->length) {
        // Each finished pass is posed at its end and fires its remaining events. With length 1,
        // time 0.9 and dt 0.3, this step covers 0.9 to 1, and the one after the loop covers the
        // new pass from before 0 up to 0.2.
        if (!step(c->length, kBeforeStart)) return;
        now -= c->length;
    }
    time_ = now;
    step(now, now);
}

void AnimatorState::Reflect(Reflection<AnimatorState>& r) {
    r.Field("name", &AnimatorState::name).Field("clip", &AnimatorState::clip).Field("trigger", &AnimatorState::trigger);
}

void Animator::Reflect(Reflection<Animator>& r) {
    // SetTrigger is overloaded, so the cast picks the version that takes a name.
    r.Field("states", &Animator::states)
        .Field("defaultState", &Animator::defaultState)
        .Operation("SetTrigger", static_cast<void (Animator::*)(std::string)>(&Animator::SetTrigger));
}

ENGINE_REFLECT(AnimatorState);
ENGINE_REFLECT(Animator);

}  // namespace engine
