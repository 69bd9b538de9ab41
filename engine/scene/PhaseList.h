#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

/// The behaviours that take part in one pass of the frame (Start, Update, LateUpdate or
/// FixedUpdate), in creation order, so a pass walks only those. Entries that stopped taking part
/// stay until the next Prune; the pass checks each entry as it comes to it.
class PhaseList {
public:
    /// Puts `b` in its place by creation order. During a pass the entry being visited stays the
    /// one visited next, so nothing is visited twice or skipped.
    void Insert(Behaviour& b);
    /// Visits the entries created before `orderLimit`, in order, including those inserted ahead
    /// of the visit meanwhile.
    template <class F>
    void Run(uint64_t orderLimit, F&& visit);
    /// Drops the entries for which `keep` is false, and calls `dropped` for each.
    template <class Keep, class Dropped>
    void Prune(Keep&& keep, Dropped&& dropped);
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        uint64_t order;  // the behaviour's creation order, kept here so the walk need not fetch it
        Behaviour* behaviour;
    };
    std::vector<Entry> entries_;
    size_t next_ = 0;  // during a pass, the entry it visits next
};

template <class F>
void PhaseList::Run(uint64_t orderLimit, F&& visit) {
    constexpr size_t kAhead = 8;  // the walk is bound by fetching each behaviour: ask early
    for (next_ = 0; next_ < entries_.size();) {
        if (next_ + kAhead < entries_.size()) __builtin_prefetch(entries_[next_ + kAhead].behaviour);
        const Entry e = entries_[next_++];
        if (e.order >= orderLimit) break;  // made during this pass: it waits for the next
        visit(*e.behaviour);
    }
    next_ = 0;
}

template <class Keep, class Dropped>
void PhaseList::Prune(Keep&& keep, Dropped&& dropped) {
    size_t kept = 0, droppedBeforeNext = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry e = entries_[i];
        if (keep(*e.behaviour)) {
            entries_[kept++] = e;
        } else {
            dropped(*e.behaviour);
            if (i < next_) ++droppedBeforeNext;
        }
    }
    entries_.resize(kept);
    next_ -= droppedBeforeNext;
}

}  // namespace engine
