/*
 * Keeps a list of delayed calls by name and runs the due ones in RunDue. Cancelling only marks an
 * entry; RunDue erases the marked ones at its end, so operations may schedule and cancel freely
 * while the list is being walked.
 */
#include "engine/routine/Invoker.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Reflection.h"

namespace engine {

void Invoker::Schedule(Behaviour& target, std::string_view operation, double at, float repeatRate) {
    if (!target.Type().FindOperation(operation)) {
        LogError("Invoke: " + target.Type().name + " has no operation " + std::string(operation));
        return;
    }
    // A negative repeat rate becomes 0, which means a single call.
    calls_.push_back(Call{&target, std::string(operation), at, std::max(repeatRate, 0.0f), false});
}

void Invoker::Cancel(const Behaviour& target) {
    for (Call& c : calls_)
        if (c.target.get() == &target) c.cancelled = true;
}

void Invoker::Cancel(const Behaviour& target, std::string_view operation) {
    for (Call& c : calls_)
        if (c.target.get() == &target && c.operation == operation) c.cancelled = true;
}

bool Invoker::IsScheduled(const Behaviour& target, std::string_view operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.target.get() == &target && c.operation == operation;
    });
}

void Invoker::RunDue(double time) {
    const size_t count = calls_.size();  // calls added while running wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || calls_[i].at > time) continue;
        Behaviour* target = calls_[i].target.get();
        if (!target) {
            calls_[i].cancelled = true;
            continue;
        }
        // Copied because the operation may schedule more calls, and growing calls_ would move the
        // stored string.
        const std::string operation = calls_[i].operation;
        // Settled before the call, so the operation can cancel or reschedule itself. A late repeat
        // advances one interval per run: due at 1.0 with rate 0.5 and run at 2.2, it is called
        // once and is next due at 1.5.
        if (calls_[i].repeatRate > 0.0f) calls_[i].at += calls_[i].repeatRate;
        else calls_[i].cancelled = true;
        target->CallOperation(operation);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace engine
