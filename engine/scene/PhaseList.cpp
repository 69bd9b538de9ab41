/*
 * Keeps a pass's entries sorted by creation order, appending unless the last entry is newer.
 */
#include "engine/scene/PhaseList.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"

namespace engine {

void PhaseList::Insert(Behaviour& b) {
    const uint64_t order = b.order_;
    auto at = entries_.end();
    if (!entries_.empty() && entries_.back().order > order)
        at = std::upper_bound(entries_.begin(), entries_.end(), order,
                              [](uint64_t o, const Entry& e) { return o < e.order; });
    const size_t index = size_t(at - entries_.begin());
    entries_.insert(at, Entry{order, &b});
    // Inserting before next_ shifts later entries up, so next_ follows to stay on the same entry.
    if (index < next_) ++next_;
}

}  // namespace engine
