// Timed routines as C++20 coroutines: `co_await WaitSeconds(0.5f)` and friends suspend a routine
// until the frame loop resumes it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "platform/ObjectId.h"

namespace qb {

class RoutineRunner;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, EndOfFrame, ScaledSeconds, UnscaledSeconds, Until, OtherRoutine };
    Kind kind = Kind::NextFrame;
    double until = 0.0;               ///< target time for the two Seconds kinds
    std::function<bool()> condition;  ///< for Until
    std::uint64_t other = 0;          ///< for OtherRoutine
};

/// Handle to a started routine; stays valid (and reports not running) after the routine ends.
struct RoutineHandle {
    std::uint64_t id = 0;
    constexpr explicit operator bool() const { return id != 0; }
};

class Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Game logic does not throw; a throwing routine is a bug worth stopping at.
        void unhandled_exception() { std::terminate(); }

        RoutineWait wait;
        long suspendedAtFrame = 0;
        RoutineRunner* runner = nullptr;
        ObjectId owner;
        std::string tag;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }

    explicit operator bool() const { return static_cast<bool>(handle_); }

    /// Awaiting a routine from another runs it as a child (with the same owner and tag) until it
    /// ends, like starting it and waiting for it.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

/// Base of the simple waits: suspends and records what to wait for in the promise.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Waits the given seconds of scaled game time (a time scale of 0 holds it).
WaitAwaiter WaitSeconds(float seconds);
/// Waits real seconds, ignoring the time scale.
WaitAwaiter WaitSecondsRealtime(float seconds);
/// Resumes in the next frame.
WaitAwaiter NextFrame();
/// Resumes at the end of this frame, after drawing.
WaitAwaiter EndOfFrame();
/// Resumes in the first frame in which the condition holds (checked once per frame).
WaitAwaiter WaitUntil(std::function<bool()> condition);
/// Resumes once the other routine has ended.
WaitAwaiter WaitFor(RoutineHandle other);

}  // namespace qb
