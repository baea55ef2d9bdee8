#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/ref.h"

namespace dentwell {

/// What a routine is waiting for. Made by the functions below; a wait counts from the moment it is made.
struct Wait {
    enum class Kind { Frame, FixedStep, EndOfFrame, GameTime, RealTime, Condition };

    Kind kind = Kind::Frame;
    double until = 0;  // seconds, on the clock that `kind` names
    std::function<bool()> condition;
};

Wait NextFrame();
Wait FixedStep();
Wait EndOfFrame();
/// Both wait at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

/// Asks once a frame, and does not wait at all when the condition already holds.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_copyable_v<Condition>,
                  "Capture by reference: GCC 12 destroys other captures twice inside co_await.");
    return {Wait::Kind::Condition, 0, condition};
}

/// A routine that has been started. It may be empty or stale, and can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Tracked> running) : routine(running) {}

    bool IsRunning() const { return static_cast<bool>(routine); }
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<Tracked> routine;
};

/// A timed sequence, written as a coroutine and run by `Component::StartRoutine`. It can `co_await` a wait, a
/// `RoutineHandle`, or another routine, which starts at once and whose exceptions reach the awaiting one.
/// Take parameters by value, and never write one as a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Pause {
        bool skip;
        bool await_ready() const noexcept { return skip; }
        void await_suspend(Frame) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct Nested {
        promise_type* outer;
        bool await_ready() const noexcept { return !outer->inner; }
        void await_suspend(Frame) const noexcept {}
        void await_resume() const;
    };

    struct promise_type {
        ~promise_type();
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        Pause await_transform(const Wait& next);
        Pause await_transform(RoutineHandle other);
        Nested await_transform(Routine&& nested);

        Wait wait;
        Frame inner;  // the routine this one is awaiting, owned by it
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsDone() const { return !frame || frame.done(); }
    /// Runs to the next wait, whether or not the last is over, and tells if there is more to do. What the routine
    /// throws comes out of here and ends it. To drive one by hand: `while (work.Step()) co_await work.Waiting();`
    bool Step();
    const Wait& Waiting() const;

private:
    explicit Routine(Frame created) : frame(created) {}

    Frame frame;
};

}  // namespace dentwell
