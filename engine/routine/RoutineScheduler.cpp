#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        LogError("routine stopped by an unknown exception");
    }
}

bool Routine::await_suspend(Handle waiting) {
    return World::Current().Routines().StartChildOfRunning(Release(), waiting);
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
}

RoutineId RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->handle = h;
    entry->owner = &owner;
    ++owner.routineCount_;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    Step(e);
    const RoutineId id = e.id;
    if (iterating_ == 0) Compact();
    return id;
}

bool RoutineScheduler::StartChildOfRunning(Routine::Handle child, Routine::Handle parent) {
    if (!child) return false;
    Entry* parentEntry = nullptr;
    for (Entry* e : stack_)
        if (e->handle == parent) parentEntry = e;
    Behaviour* owner = parentEntry ? parentEntry->owner.get() : nullptr;
    if (!owner) {
        child.destroy();
        return false;
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->handle = child;
    entry->owner = owner;
    ++owner->routineCount_;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    Step(e);
    if (e.done) return false;  // finished synchronously: the parent goes on at once
    parent.promise().wait = WaitKind::Routine;
    parent.promise().child = e.id;
    return true;
}

void RoutineScheduler::Step(Entry& entry) {
    stack_.push_back(&entry);
    entry.handle.promise().wait = WaitKind::None;
    entry.handle.resume();
    stack_.pop_back();
    auto& promise = entry.handle.promise();
    if (entry.handle.done() || entry.stopRequested) {
        Finish(entry);
        return;
    }
    entry.waitSerial = serial_;
    entry.waitFrame = frame_;
    if (promise.wait == WaitKind::Seconds) entry.wakeTime = now_ + double(promise.seconds);
}

void RoutineScheduler::Finish(Entry& entry) {
    if (entry.done) return;
    entry.done = true;
    if (entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
    if (Behaviour* owner = entry.owner.get()) --owner->routineCount_;
}

bool RoutineScheduler::IsOnStack(const Entry& entry) const {
    return std::find(stack_.begin(), stack_.end(), &entry) != stack_.end();
}

void RoutineScheduler::RequestStop(Entry& entry) {
    if (entry.done) return;
    entry.stopRequested = true;
    if (!IsOnStack(entry)) Finish(entry);  // a running routine ends when it next waits
}

void RoutineScheduler::Stop(RoutineId id) {
    if (Entry* e = Find(id)) RequestStop(*e);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& e : entries_)
        if (!e->done && e->owner.get() == &owner) RequestStop(*e);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    const Entry* e = Find(id);
    return e && !e->done;
}

size_t RoutineScheduler::Count() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->done; }));
}

void RoutineScheduler::Resume(WaitKind kind) {
    const uint64_t phase = ++serial_;
    ++iterating_;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.done || e.waitSerial >= phase) continue;
        if (!e.owner) {  // the owner died without stopping its routines
            Finish(e);
            continue;
        }
        const auto& promise = e.handle.promise();
        bool due = false;
        switch (kind) {
            case WaitKind::NextFixedStep:
                due = promise.wait == WaitKind::NextFixedStep;
                break;
            case WaitKind::EndOfFrame:
                due = promise.wait == WaitKind::EndOfFrame;
                break;
            default:  // the frame phase: frames, seconds and finished children
                // A frame or time wait never resumes in the frame it began in.
                due = (e.waitFrame < frame_ &&
                       (promise.wait == WaitKind::NextFrame ||
                        (promise.wait == WaitKind::Seconds && now_ >= e.wakeTime))) ||
                      (promise.wait == WaitKind::Routine && !IsRunning(promise.child));
                break;
        }
        if (due) Step(e);
    }
    --iterating_;
    if (iterating_ == 0) Compact();
}

void RoutineScheduler::ResumeFixedStep() { Resume(WaitKind::NextFixedStep); }

void RoutineScheduler::ResumeFrame() { Resume(WaitKind::NextFrame); }

void RoutineScheduler::BeginFrame(uint64_t frame, double time) {
    frame_ = frame;
    now_ = time;
}

void RoutineScheduler::ResumeEndOfFrame() { Resume(WaitKind::EndOfFrame); }

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](const auto& e) { return e->done; });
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
