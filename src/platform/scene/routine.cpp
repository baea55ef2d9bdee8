/*
 * Runs coroutines as a chain of frames, in which each promise owns the frame it awaits. A step
 * goes down to the innermost frame, resumes it, and climbs outward as frames end. The wait that
 * counts is therefore the innermost one, and a failure travels outward through the same chain.
 */
#include "platform/scene/routine.h"

#include "platform/core/clock_state.h"
#include "platform/core/run_state.h"
#include "platform/scene/routine_runner.h"

namespace dentwell {
namespace {

/// Runs a frame, and those it awaits, to the next real wait. False when it has ended instead.
bool Advance(Routine::Frame frame) {
    const Routine::promise_type& promise = frame.promise();
    do {
        // An inner frame that has ended falls through to the resume below, where
        // Nested::await_resume takes it away. If the outer frame then awaits a new routine, the
        // loop starts that one within the same step.
        if (promise.inner && Advance(promise.inner)) return true;
        frame.resume();
        if (frame.done()) return false;
    } while (promise.inner);
    return true;
}

}  // namespace

Wait NextFrame() { return {Wait::Kind::Frame}; }
Wait FixedStep() { return {Wait::Kind::FixedStep}; }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait Seconds(float seconds) { return {Wait::Kind::GameTime, RunState<ClockState>().Now() + seconds}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, RunState<ClockState>().realTime + seconds}; }

void RoutineHandle::Stop() const {
    if (routine) RoutineRunner::Stop(*routine);
}

void Routine::Nested::await_resume() const {
    if (!outer->inner) return;
    // Taking the frame out of the promise first means it is destroyed once, here, even when its
    // failure is rethrown.
    const Routine finished(std::exchange(outer->inner, {}));
    if (const std::exception_ptr failure = finished.frame.promise().failure) std::rethrow_exception(failure);
}

Routine::promise_type::~promise_type() {
    if (inner) inner.destroy();
}

Routine::Pause Routine::promise_type::await_transform(const Wait& next) {
    wait = next;
    // A condition is asked once at the moment of awaiting; if it holds, the coroutine carries on
    // without suspending.
    return {wait.kind == Wait::Kind::Condition && wait.condition()};
}

Routine::Pause Routine::promise_type::await_transform(RoutineHandle other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

Routine::Nested Routine::promise_type::await_transform(Routine&& nested) {
    // The promise takes the frame over, since the awaited routine may be a temporary. An empty or
    // finished one leaves `inner` null, which Nested reads as nothing to wait for.
    if (!nested.IsDone()) inner = std::exchange(nested.frame, {});
    return {this};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    const Routine old(std::exchange(frame, std::exchange(other.frame, {})));
    return *this;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

bool Routine::Step() {
    if (IsDone()) return false;
    if (Advance(frame)) return true;
    // Only the outermost promise needs a look: an inner failure was rethrown into the frame
    // awaiting it and, if not caught there, is stored here.
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    return false;
}

const Wait& Routine::Waiting() const {
    static const Wait kNextFrame;
    if (!frame) return kNextFrame;
    Frame innermost = frame;
    while (innermost.promise().inner) innermost = innermost.promise().inner;
    return innermost.promise().wait;
}

}  // namespace dentwell
