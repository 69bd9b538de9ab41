#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine::ads {

/// One event of an ad object: handlers subscribe with `+=` and are called in that order, on the
/// main thread at the start of a frame (never from inside the call that caused the event).
template <class... Args>
class AdEvent {
public:
    void operator+=(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
    void Raise(Args... args) const {
        // A handler may subscribe more: only those present when the event fired are called.
        const auto handlers = handlers_;
        for (const auto& handler : handlers) handler(args...);
    }

private:
    std::vector<std::function<void(Args...)>> handlers_;
};

}  // namespace engine::ads
