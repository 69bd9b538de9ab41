#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <glm/glm.hpp>

#include "engine/scene/Reflection.h"

namespace engine {

class AnimationClip;
class SceneObject;

/// One state of an Animator: the clip it plays and the trigger that starts it (none if empty).
struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    std::string trigger;

    static void Reflect(Reflection<AnimatorState>& r);
};

/// Plays keyframe clips on its object (UI or 3D) in game time. Scene fields:
///
///     {"type": "Animator", "defaultState": "Idle",
///      "states": [{"name": "Idle", "clip": "pulse"}, {"name": "Show", "clip": "banner_show", "trigger": "Show"}]}
///
/// Each time it is enabled (component enabled, object activated) the default state (the first
/// one when `defaultState` is empty) starts from its beginning. A trigger, by name or by
/// StringToHash, starts the state it names, from the beginning, at the next Update. A clip that
/// does not loop holds its last pose when it ends. Disabled, the animator holds its pose and does
/// not advance. Clip events call operations on this object's components, as SendMessage does.
class Animator : public Behaviour {
public:
    std::vector<AnimatorState> states;
    std::string defaultState;

    static int StringToHash(std::string_view name);
    void SetTrigger(std::string name);
    void SetTrigger(int hash);

    /// The playing state's name; empty when none plays.
    std::string currentState() const;
    /// Seconds into the current state's clip (within one loop for looping clips).
    float stateTime() const { return time_; }
    /// False once a non-looping clip has ended (or when nothing plays).
    bool isPlaying() const;

    void OnEnable() override;
    void Update() override;

    static void Reflect(Reflection<Animator>& r);

private:
    struct Binding {
        Ref<SceneObject> target;
        glm::vec3 base{0.0f};  // where a relative track starts from
    };

    void Play(int state);
    void Advance(float dt);
    void CaptureBases();
    void ApplyPose(float time);
    /// Fires the events in (from, to]; false if one of them stopped or restarted playback.
    bool FireEvents(float from, float to);
    const AnimationClip* clip() const;

    int state_ = -1;
    float time_ = 0.0f;
    float firedUpTo_ = 0.0f;
    bool basesCaptured_ = false;
    unsigned generation_ = 0;
    std::vector<Binding> bindings_;
    std::vector<int> pendingTriggers_;
};

}  // namespace engine
