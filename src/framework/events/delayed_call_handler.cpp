/*
 * Turns a callback and a delay into a routine on CoroutineHandler, with flags choosing the clock
 * and the host. The public calls differ in their checks and fixed arguments and share Schedule;
 * only Invoke has a second path, through NextFrameCall.
 */
#include "framework/events/delayed_call_handler.h"

#include "framework/events/coroutine_handler.h"
#include "framework/events/next_frame_call.h"
#include "platform/core/clock.h"
#include "platform/core/error.h"

namespace dentwell::Zelq::DelayedCallHandler {
namespace {

RoutineHandle Schedule(Action callback, float delay, bool realtime, bool undestroyable, bool repeating = false) {
    // Captures by value, because the lambda is called after this function has returned, and once
    // more for each repeat.
    const auto wait = [delay, realtime] { return realtime ? RealSeconds(delay) : Seconds(delay); };
    return CoroutineHandler::Start(wait, std::move(callback), !undestroyable, repeating);
}

void Require(const Action& callback) {
    if (!callback) throw Error("callback: cannot be null");
}

}  // namespace

RoutineHandle Invoke(Action callback, float time, bool realtime, bool undestroyable) {
    Require(callback);
    // With a frame of 0.02 seconds, a time of 0.01 goes to the next-frame queue and 0.5 is
    // scheduled. The queue takes neither flag, so `realtime` and `undestroyable` matter only for
    // scheduled calls.
    if (time >= Time::Delta()) return Schedule(std::move(callback), time, realtime, undestroyable);
    NextFrameCall::Add(std::move(callback));
    return {};
}

RoutineHandle InvokeRepeating(Action callback, float repeat_rate, bool realtime, bool undestroyable) {
    Require(callback);
    // Negative rates are refused as well as zero.
    if (repeat_rate <= 0) throw Error("repeat_rate: cannot be zero");
    return Schedule(std::move(callback), repeat_rate, realtime, undestroyable, true);
}

RoutineHandle DelayedCall(Action callback, float t, bool undestroyable) {
    return Schedule(std::move(callback), t, true, undestroyable);
}

RoutineHandle DelayedCallScaled(Action callback, float t, bool undestroyable) {
    return Schedule(std::move(callback), t, false, undestroyable);
}

}  // namespace dentwell::Zelq::DelayedCallHandler
