#pragma once
#include <cstdint>
#include <utility>

#include "engine/routine/Coroutine.h"

namespace engine {

using RoutineId = uint64_t;

enum class WaitKind : uint8_t { None, Seconds, NextFrame, EndOfFrame, NextFixedStep };

/// A stepped routine: a C++20 coroutine that runs across frames, each step ending with a wait.
/// Start it with `behaviour->StartRoutine(Body())`; the body runs at once up to its first wait.
class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        float seconds = 0.0f;

        Routine get_return_object() { return Routine(coroutine_handle<promise_type>::from_promise(*this)); }
        suspend_always initial_suspend() noexcept { return {}; }
        suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

    /// Awaiting a routine runs it at once, in the awaiting routine's chain: the awaiting one goes
    /// on as soon as it has finished, and stopping the chain stops both.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

namespace detail {
template <WaitKind Kind>
struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = Kind; }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes after the next frame's Update.
struct NextFrame : detail::SimpleWait<WaitKind::NextFrame> {};
/// Resumes after this frame has been rendered.
struct EndOfFrame : detail::SimpleWait<WaitKind::EndOfFrame> {};
/// Resumes after the next physics step.
struct NextFixedStep : detail::SimpleWait<WaitKind::NextFixedStep> {};

}  // namespace engine
