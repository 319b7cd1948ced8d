/*
 * Fills in a routine's promise when it suspends: what it waits for and since which frame.
 * RoutineRunner reads both to decide when to resume it.
 */
#include "platform/Routine.h"

#include "platform/RoutineRunner.h"

namespace qb {

void WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& promise = h.promise();
    promise.wait = std::move(wait);
    const GameTime& time = promise.runner->time();
    promise.suspendedAtFrame = time.frameCount;
    // The wait arrives as a duration and becomes a deadline here: 0.5 seconds awaited at time 12.0
    // gives 12.5.
    if (promise.wait.kind == RoutineWait::Kind::ScaledSeconds) promise.wait.until += time.time;
    if (promise.wait.kind == RoutineWait::Kind::UnscaledSeconds) promise.wait.until += time.unscaledTime;
}

// The child becomes a runner entry of its own and runs to its first wait inside Start. Returning
// false resumes the parent without leaving the frame.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    auto& p = parent.promise();
    RoutineRunner& runner = *p.runner;
    RoutineHandle started = runner.Start(std::move(child), p.owner, p.tag);
    if (!runner.IsRunning(started)) return false;  // ended without waiting: carry on at once
    p.wait = {RoutineWait::Kind::OtherRoutine, 0.0, {}, started.id};
    // In frame 10 this stores 9, which passes IsDue's later-frame test at once.
    p.suspendedAtFrame = runner.time().frameCount - 1;  // may resume in this frame's pass
    return true;
}

WaitAwaiter WaitSeconds(float seconds) { return {{RoutineWait::Kind::ScaledSeconds, seconds, {}}}; }
WaitAwaiter WaitSecondsRealtime(float seconds) { return {{RoutineWait::Kind::UnscaledSeconds, seconds, {}}}; }
WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0.0, {}}}; }
WaitAwaiter EndOfFrame() { return {{RoutineWait::Kind::EndOfFrame, 0.0, {}}}; }
WaitAwaiter WaitFor(RoutineHandle other) { return {{RoutineWait::Kind::OtherRoutine, 0.0, {}, other.id}}; }
WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{RoutineWait::Kind::Until, 0.0, std::move(condition)}};
}

}  // namespace qb
