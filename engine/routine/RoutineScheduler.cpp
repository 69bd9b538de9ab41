/*
 * Runs each routine as a chain of coroutine handles, of which only the last is resumed. Start
 * steps a new chain at once to its first wait; later BeginFrame sets the clock and the Resume
 * phases step the chains whose wait is due. Step, Stop and Leave move an entry between states, and
 * finished or stopped entries stay in entries_ until no phase or step is active.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace engine {

// Rethrows to learn the type, then swallows the exception. The coroutine thus ends as done, and a
// routine awaiting it goes on as after a normal finish.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        LogError("routine stopped by an unknown exception");
    }
}

// Release() hands the coroutine to the chain, so the awaited Routine's destructor no longer
// destroys it.
void Routine::await_suspend(Handle) { World::Current().Routines().Await(Release()); }

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) DestroyChain(*e);
}

RoutineId RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    // 0 is never a real id, since nextId_ starts at 1.
    if (!h) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->chain.push_back(h);
    entry->owner = &owner;
    ++owner.routineCount_;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    Step(e);
    // Read before compacting, which deletes the entry if the routine has already finished.
    const RoutineId id = e.id;
    CompactIfIdle();
    return id;
}

// Needs a chain being stepped: the top of stack_ is the one whose routine is awaiting.
void RoutineScheduler::Await(Routine::Handle awaited) { stack_.back()->chain.push_back(awaited); }

void RoutineScheduler::Step(Entry& entry) {
    entry.state = State::Running;
    stack_.push_back(&entry);
    while (entry.state == State::Running) {
        Routine::Handle innermost = entry.chain.back();  // libc++ 13: resume() is not const
        // Cleared so that the wait read after this step is one the step itself set.
        innermost.promise().wait = WaitKind::None;
        innermost.resume();
        // Nothing of the chain is touched after a stop; it is destroyed below, once resume() has
        // returned.
        if (entry.state != State::Running) break;  // stopped while it ran
        if (innermost.done()) {
            innermost.destroy();
            entry.chain.pop_back();  // the routine that awaited it goes on at once
            if (entry.chain.empty()) Leave(entry, State::Finished);
        } else if (entry.chain.back() == innermost) {
            // When A awaits B the chain grows from [A] to [A, B], so its last handle is no longer
            // A and the loop runs B. Once B is done it is popped and A resumes.
            entry.state = State::Waiting;
        }  // otherwise it awaits a routine just joined to the chain, which runs next
    }
    stack_.pop_back();
    if (entry.state == State::Stopped) DestroyChain(entry);
    if (entry.state != State::Waiting) return;
    entry.waitSerial = serial_;
    entry.waitFrame = frame_;
    const auto& promise = entry.chain.back().promise();
    // Counted from the frame's time, not from the moment of the call: a wait of 0.5 begun in the
    // frame at 2.0 wakes at 2.5.
    if (promise.wait == WaitKind::Seconds) entry.wakeTime = now_ + double(promise.seconds);
}

void RoutineScheduler::Leave(Entry& entry, State state) {
    entry.state = state;
    // Entered once per entry, which keeps routineCount_ equal to the owner's live routines;
    // StopAll relies on that for its early return.
    if (Behaviour* owner = entry.owner.get()) --owner->routineCount_;
}

void RoutineScheduler::DestroyChain(Entry& entry) {
    // Innermost first, so an awaited routine is gone before the one that awaits it.
    for (; !entry.chain.empty(); entry.chain.pop_back()) entry.chain.back().destroy();
}

void RoutineScheduler::Stop(Entry& entry) {
    if (entry.state == State::Stopped || entry.state == State::Finished) return;
    const bool running = entry.state == State::Running;
    Leave(entry, State::Stopped);
    if (!running) DestroyChain(entry);  // a running chain ends when its step returns
}

void RoutineScheduler::Stop(RoutineId id) {
    if (Entry* e = Find(id)) Stop(*e);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& e : entries_)
        if (e->owner.get() == &owner) Stop(*e);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    const Entry* e = Find(id);
    // A finished or stopped entry may still be found until the next compaction, so its state
    // decides.
    return e && (e->state == State::Running || e->state == State::Waiting);
}

size_t RoutineScheduler::Count() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return e->state == State::Running || e->state == State::Waiting;
    }));
}

bool RoutineScheduler::IsDue(const Entry& entry, WaitKind phase) const {
    const WaitKind wait = entry.chain.back().promise().wait;
    switch (phase) {
        case WaitKind::NextFixedStep:
        case WaitKind::EndOfFrame:
            return wait == phase;
        default:  // the frame phase: a frame or time wait never resumes in the frame it began in
            return entry.waitFrame < frame_ &&
                   (wait == WaitKind::NextFrame || (wait == WaitKind::Seconds && now_ >= entry.wakeTime));
    }
}

void RoutineScheduler::Resume(WaitKind kind) {
    // A wait begun during this phase records this same serial and is skipped: if the phase is 5,
    // it can resume from phase 6 on. That also covers routines started meanwhile, which the loop
    // reaches because it rereads the size.
    const uint64_t phase = ++serial_;
    ++iterating_;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.state != State::Waiting || e.waitSerial >= phase) continue;
        if (!e.owner) Stop(e);  // the owner died without stopping its routines
        else if (IsDue(e, kind)) Step(e);
    }
    --iterating_;
    CompactIfIdle();
}

void RoutineScheduler::ResumeFixedStep() { Resume(WaitKind::NextFixedStep); }

void RoutineScheduler::ResumeFrame() { Resume(WaitKind::NextFrame); }

// Has to run before ResumeFrame, since frame and time waits are due only once frame_ has moved
// past the frame they began in.
void RoutineScheduler::BeginFrame(uint64_t frame, double time) {
    frame_ = frame;
    now_ = time;
}

void RoutineScheduler::ResumeEndOfFrame() { Resume(WaitKind::EndOfFrame); }

void RoutineScheduler::CompactIfIdle() {
    // Entries stay put while a phase walks them or a chain on the stack may still be unwinding.
    if (iterating_ > 0 || !stack_.empty()) return;
    std::erase_if(entries_, [](const auto& e) { return e->state == State::Stopped || e->state == State::Finished; });
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id) return e.get();
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) const {
    for (const auto& e : entries_)
        if (e->id == id) return e.get();
    return nullptr;
}

}  // namespace engine
