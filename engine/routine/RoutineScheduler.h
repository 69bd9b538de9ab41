#pragma once
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Behaviour;

/// Owns the running routines and resumes each at the point of the frame its wait names.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId Start(Behaviour& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineId id) const;
    size_t Count() const;

    /// The frame phases: after each physics step, after Update (frames and seconds), and after
    /// rendering. Each resumes only routines whose wait began before the phase started.
    void ResumeFixedStep();
    void ResumeFrame();
    void ResumeEndOfFrame();
    /// Called when a frame begins: the frame number and game time that waits are measured in.
    void BeginFrame(uint64_t frame, double time);

    /// For `co_await` of a routine inside the innermost running one: the awaited routine joins
    /// that chain and runs next.
    void Await(Routine::Handle awaited);

private:
    // Stopped while Running: its frames go when its step returns.
    enum class State : uint8_t { Running, Waiting, Stopped, Finished };

    struct Entry {
        RoutineId id = 0;
        std::vector<Routine::Handle> chain;  // the started routine first, each awaiting the next
        Ref<Behaviour> owner;
        State state = State::Waiting;
        uint64_t waitSerial = 0;
        uint64_t waitFrame = 0;
        double wakeTime = 0.0;
    };

    void Step(Entry& entry);  // runs the chain up to its next wait, recording it
    bool IsDue(const Entry& entry, WaitKind phase) const;
    void Stop(Entry& entry);
    void Leave(Entry& entry, State state);
    static void DestroyChain(Entry& entry);
    void Resume(WaitKind kind);
    void CompactIfIdle();
    Entry* Find(RoutineId id);
    const Entry* Find(RoutineId id) const;

    // Pointers stay put while new routines are appended during a phase.
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Entry*> stack_;  // chains being stepped: one may start another, innermost last
    RoutineId nextId_ = 1;
    uint64_t serial_ = 1;
    int iterating_ = 0;
    double now_ = 0.0;
    uint64_t frame_ = 0;
};

}  // namespace engine
