#pragma once

#include "platform/core/callback.h"
#include "platform/scene/routine.h"

/// Calls after a delay in seconds. They are dropped with the active scene unless they are `undestroyable`.
namespace dentwell::Zelq::DelayedCallHandler {

/// A delay shorter than a frame calls in the next one and gives no handle. Throws without a callback.
RoutineHandle Invoke(Action callback, float time, bool realtime = false, bool undestroyable = false);
/// The first call comes after one period. Throws without a callback or a period.
RoutineHandle InvokeRepeating(Action callback, float repeat_rate, bool realtime = false, bool undestroyable = false);
/// In real time.
RoutineHandle DelayedCall(Action callback, float t, bool undestroyable = false);
/// In game time.
RoutineHandle DelayedCallScaled(Action callback, float t, bool undestroyable = false);
inline void StopDelayedCall(RoutineHandle handle) { handle.Stop(); }

}  // namespace dentwell::Zelq::DelayedCallHandler
